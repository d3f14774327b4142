/*
 * Runs the test sound as a two-state loop: an on event moves idle to playing, whose entry arms a
 * time-out, and each time-out plays the sound and re-enters the state, which arms the next one.
 * The first sound therefore comes 200 ms after the start, not at once.
 */
#include "UICUtil/CUIAudioOutputDeviceStates.h"

#include "UICUtil/CUIAudioOutputDevice.h"
#include "UICUtil/UICUtilEventIds.h"

namespace UICUtil {

CUIAudioOutputDevice_idle::CUIAudioOutputDevice_idle(CUIAudioOutputDevice& owner, OMState& parent)
    : OMOwnedState(owner, parent, "idle")
{
}

bool CUIAudioOutputDevice_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilTestSoundOnId:
        return transitionTo(m_owner.m_playTestSound);
    case evUICUtilTestSoundOffId:
        return true;
    default:
        return OMState::handle(event);
    }
}

CUIAudioOutputDevice_playTestSound::CUIAudioOutputDevice_playTestSound(CUIAudioOutputDevice& owner, OMState& parent)
    : OMOwnedState(owner, parent, "playTestSound")
{
}

void CUIAudioOutputDevice_playTestSound::enter()
{
    m_timeout = scheduleTimeout(CUIAudioOutputDevice::kTestSoundPeriodMs);
}

void CUIAudioOutputDevice_playTestSound::exit()
{
    cancelTimeout(m_timeout);
}

bool CUIAudioOutputDevice_playTestSound::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        // This time-out has already fired, so the handle is cleared before the transition;
        // otherwise leaving the state would cancel a spent handle.
        m_timeout = OMNoTimeout;
        return transitionTo(*this, [this] { m_owner.sendTestSound(); });
    }
    switch (event.getId()) {
    case evUICUtilTestSoundOffId:
        return transitionTo(m_owner.m_idle);
    case evUICUtilTestSoundOnId:
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace UICUtil
