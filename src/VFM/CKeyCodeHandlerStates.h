// The states of the key-code handler: ROOT { HandlingKeyCode { audioIdle, audioSound }, final }.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace VFM {

class CKeyCodeHandler;

// The working state: ends on `VFMevTerminate`, whichever click state is active.
class CKeyCodeHandler_HandlingKeyCode : public OMOwnedState<CKeyCodeHandler> {
public:
    CKeyCodeHandler_HandlingKeyCode(CKeyCodeHandler& owner, OMState& parent)
        : OMOwnedState(owner, parent, "HandlingKeyCode", OMStateKind::Or)
    {
    }
    bool handle(const OMEvent& event) override;
};

// No click playing: the next click request plays.
class CKeyCodeHandler_audioIdle : public OMOwnedState<CKeyCodeHandler> {
public:
    CKeyCodeHandler_audioIdle(CKeyCodeHandler& owner, OMState& parent) : OMOwnedState(owner, parent, "audioIdle") {}
    bool handle(const OMEvent& event) override;
};

// A click was played less than 50 ms ago: requests are discarded.
class CKeyCodeHandler_audioSound : public OMOwnedState<CKeyCodeHandler> {
public:
    static constexpr std::uint32_t kClickPauseMs = 50;

    CKeyCodeHandler_audioSound(CKeyCodeHandler& owner, OMState& parent) : OMOwnedState(owner, parent, "audioSound") {}
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{};
};

}  // namespace VFM
