/*
 * Runs the tick as a chain of one-shot time-outs: each expiry counts the timers down, then enters
 * ticking again for the next one or moves to resting, which schedules none.
 */
#include "UUIWin32/CKitTickerStates.h"

#include "UUII/UUIEventIds.h"
#include "UUIWin32/CKitTicker.h"

namespace UUIWin32 {

CKitTicker_ticking::CKitTicker_ticking(OMState& parent, OMState& resting)
    : OMState(parent, "ticking"), m_resting(resting)
{
}

void CKitTicker_ticking::enter()
{
    m_timeout = scheduleTimeout(CKitTicker::kTickMs);
}

void CKitTicker_ticking::exit()
{
    cancelTimeout(m_timeout);
}

bool CKitTicker_ticking::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        // The time-out has expired; clearing the handle first keeps exit() from cancelling one
        // that is no longer pending.
        m_timeout = OMNoTimeout;
        auto& ticker = static_cast<CKitTicker&>(getReactive());
        // Counted before the transition: a timer the tick's messages set keeps it ticking.
        ticker.tick();
        if (ticker.hasTimers()) {
            transitionTo(*this);
        } else {
            // Set before the transition, so that a timer set on the way to resting already posts
            // the wake-up.
            ticker.prepareToRest();
            transitionTo(m_resting);
        }
        return true;
    }
    return OMState::handle(event);
}

CKitTicker_resting::CKitTicker_resting(OMState& parent, OMState& ticking)
    : OMState(parent, "resting"), m_ticking(ticking)
{
}

bool CKitTicker_resting::handle(const OMEvent& event)
{
    if (event.getId() == UUII::evUUIKitTimersWaitingId) {
        static_cast<CKitTicker&>(getReactive()).wokenUp();
        return transitionTo(m_ticking);
    }
    return OMState::handle(event);
}

}  // namespace UUIWin32
