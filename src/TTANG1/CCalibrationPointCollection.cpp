/*
 * Streams the points through the global object factory and gives access by index. A caller can
 * walk from index 0 until `getPoint` returns null; the collection keeps ownership of the point.
 */
#include "TTANG1/CCalibrationPointCollection.h"

#include "SERI/CComplexCollection.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/ISerContext.h"

namespace TTANG1 {

void CCalibrationPointCollection::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexCollection<Points>("Points", m_points, &SERI::CGlobalFactory::instance()));
}

const CCalibrationPoint* CCalibrationPointCollection::getPoint(std::size_t index) const
{
    return index < m_points.size() ? m_points[index].get() : nullptr;
}

}  // namespace TTANG1
