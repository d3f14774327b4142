#include "UHD/CStepperCmdSettling.h"

#include <utility>

namespace UHD {

CStepperCmdSettling::CStepperCmdSettling(OMThread* thread, std::uint32_t settleMs,
                                         std::function<void(bool failed)> onSettled)
    : OMReactive(thread),
      m_settleMs(settleMs),
      m_onSettled(std::move(onSettled)),
      m_moving(*this, getRootState()),
      m_settling(*this, getRootState()),
      m_reported(*this, getRootState())
{
    getRootState().setDefault(m_moving);
    startBehavior();
}

CStepperCmdSettling::~CStepperCmdSettling()
{
    // No time-out or trigger reaches the parts being destroyed.
    stopDispatching();
}

void CStepperCmdSettling::settle(bool failed)
{
    CStepperCmdSettlingTrigger event(failed);
    takeTrigger(event);
}

void CStepperCmdSettling::reportEnd()
{
    if (m_onSettled) {
        m_onSettled(m_failed);
    }
}

}  // namespace UHD
