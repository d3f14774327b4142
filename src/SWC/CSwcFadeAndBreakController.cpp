#include "SWC/CSwcFadeAndBreakController.h"

#include "SWC/SWCEvents.h"

#include "USCI/IUpperShaftControl.h"

namespace SWC {

CSwcFadeAndBreakController::CSwcFadeAndBreakController(OMThread* thread) : OMReactive(thread), m_idle(getRootState())
{
    getRootState().setDefault(m_idle);
}

CSwcFadeAndBreakController::~CSwcFadeAndBreakController() = default;

bool CSwcFadeAndBreakController::CIdle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSWCStartFading::kId:
    case evSWCCancelFading::kId:
    case evSWCStopPreselected::kId:
    case evSWCStopTop::kId:
    case evSWCStopBottom::kId:
    case evSWCStopPositionReached::kId:
        return true;
    default:
        return OMState::handle(event);
    }
}

void CSwcFadeAndBreakController::releaseNeedleToggle()
{
    // The upper-shaft controls have no needle toggle yet: nothing to pass on.
}

void CSwcFadeAndBreakController::startFadingNow()
{
    if (m_control != nullptr) {
        m_control->toStartFading();
    }
}

}  // namespace SWC
