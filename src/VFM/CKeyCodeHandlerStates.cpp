/*
 * Limits key clicks and ends the machine: a request in audioIdle plays and leads to audioSound,
 * whose timeout leads back, while the state around both handles termination.
 */
#include "VFM/CKeyCodeHandlerStates.h"

#include "VFM/CKeyCodeHandler.h"
#include "VFM/VFMEvents.h"

namespace VFM {

bool CKeyCodeHandler_HandlingKeyCode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case VFMI::VFMevTerminateId:
        return transitionTo(m_owner.m_final);
    default:
        return OMState::handle(event);
    }
}

bool CKeyCodeHandler_audioIdle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case VFMI::VFMevAudioFeedbackId:
        m_owner.playKeyFeedback(static_cast<const VFMevAudioFeedback&>(event).isPressed());
        // The pause is scheduled on entering audioSound, so it counts from the return of the play
        // call.
        return transitionTo(m_owner.m_audioSound);
    default:
        return OMState::handle(event);
    }
}

void CKeyCodeHandler_audioSound::enter()
{
    m_timeout = scheduleTimeout(kClickPauseMs);
}

void CKeyCodeHandler_audioSound::exit()
{
    cancelTimeout(m_timeout);
}

bool CKeyCodeHandler_audioSound::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        // Emptied before the transition, so that exit() does not cancel a timeout that has already
        // expired.
        m_timeout = OMTimeoutHandle{};
        return transitionTo(m_owner.m_audioIdle);
    }
    switch (event.getId()) {
    case VFMI::VFMevAudioFeedbackId:
        // Taken without restarting the timeout, so repeated requests do not prolong the pause.
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace VFM
