// The test-sound states of the sound player, inside its started state: idle and playing the test sound every 200 ms.
#pragma once

#include "oxf/OMOwnedState.h"

namespace UICUtil {

class CUIAudioOutputDevice;

// The default: `evUICUtilTestSoundOn` starts the test sound.
class CUIAudioOutputDevice_idle : public OMOwnedState<CUIAudioOutputDevice> {
public:
    CUIAudioOutputDevice_idle(CUIAudioOutputDevice& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Sounds on every time-out and enters itself again; `evUICUtilTestSoundOff` ends it.
class CUIAudioOutputDevice_playTestSound : public OMOwnedState<CUIAudioOutputDevice> {
public:
    CUIAudioOutputDevice_playTestSound(CUIAudioOutputDevice& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{};
};

}  // namespace UICUtil
