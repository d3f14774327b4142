/*
 * Fills a step table through the persistence manager and answers nearest-step queries from it.
 * Loading and filling by hand both end in markLoaded, and until that has run lookup answers
 * nothing.
 */
#include "FFYOM2/CFFYStepperAdjustment.h"

#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/ISerContext.h"

namespace FFYOM2 {

void CFFYStepperAdjustment::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute(m_tableName, m_table));
}

bool CFFYStepperAdjustment::load()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->isPersistentClass(m_className) || !persistence->loadObject(this)) {
        return false;
    }
    markLoaded();
    return true;
}

void CFFYStepperAdjustment::markLoaded()
{
    // The rows are prepared before the flag opens the table to lookup.
    m_table.prepare();
    m_loaded = true;
}

bool CFFYStepperAdjustment::lookup(std::int32_t step, std::int32_t& foundStep, double& positionMm)
{
    if (!m_loaded) {
        return false;
    }
    // The search works on locals, so the caller's outputs stay untouched when no row is found.
    std::int32_t nearest = step;
    double mm = 0.0;
    if (!m_table.findNearestStep(nearest, mm)) {
        return false;
    }
    foundStep = nearest;
    positionMm = mm;
    return true;
}

}  // namespace FFYOM2
