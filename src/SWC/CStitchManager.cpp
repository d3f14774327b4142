#include "SWC/CStitchManager.h"

#include "SWC/ControllerParts.h"

namespace SWC {

CStitchManager::CStitchManager(OMThread* thread) : OMReactive(thread), m_idle(getRootState(), "idle")
{
    getRootState().setDefault(m_idle);
}

void CStitchManager::startSewing(std::int32_t /*value*/)
{
    traceBaseDoesNothing("CStitchManager::startSewing");
}

void CStitchManager::enterEditing()
{
    traceBaseDoesNothing("CStitchManager::enterEditing");
}

void CStitchManager::toSwcQuitEditing()
{
    traceBaseDoesNothing("CStitchManager::toSwcQuitEditing");
}

bool CStitchManager::isEditing()
{
    traceBaseDoesNothing("CStitchManager::isEditing");
    return false;
}

void CStitchManager::enterCombinationMode()
{
    traceBaseDoesNothing("CStitchManager::enterCombinationMode");
}

void CStitchManager::leaveCombinationMode()
{
    traceBaseDoesNothing("CStitchManager::leaveCombinationMode");
}

void CStitchManager::changeParameter(const PARI::CParameterRef& /*parameter*/)
{
    traceBaseDoesNothing("CStitchManager::changeParameter");
}

void CStitchManager::saveCombinationAsExp(bool /*useDedicatedName*/)
{
    traceBaseDoesNothing("CStitchManager::saveCombinationAsExp");
}

bool CStitchManager::rewind(std::int32_t /*pattern*/, std::int32_t /*segment*/, std::int32_t /*action*/)
{
    traceBaseDoesNothing("CStitchManager::rewind");
    return false;
}

}  // namespace SWC
