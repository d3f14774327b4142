/*
 * Creates the regulation up front and streams it together with the calibration points, so
 * `describe` can dereference the pointer without a test.
 */
#include "TTANG1/CConfiguration.h"

#include "TTANG1/CRegulation.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/ISerContext.h"

namespace TTANG1 {

CConfiguration::CConfiguration(OMThread* thread) : m_regulation(std::make_unique<CRegulation>(thread, true))
{
}

// Defined here because `unique_ptr` needs the complete `CRegulation` to delete it, and the header
// only declares that class.
CConfiguration::~CConfiguration() = default;

void CConfiguration::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("Regulation", *m_regulation));
    context.streamComplexAttribute(SERI::CComplexAttribute("CalibrationPoints", m_points));
}

}  // namespace TTANG1
