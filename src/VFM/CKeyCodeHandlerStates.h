// The states of the key-code handler: ROOT { HandlingKeyCode { audioIdle, audioSound }, final }.
#pragma once

#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

namespace VFM {

class CKeyCodeHandler;

// The working state: ends on `VFMevTerminate`, whichever click state is active.
class CKeyCodeHandler_HandlingKeyCode : public OMState {
public:
    CKeyCodeHandler_HandlingKeyCode(CKeyCodeHandler& owner, OMState& parent)
        : OMState(parent, "HandlingKeyCode", OMStateKind::Or), m_owner(owner)
    {
    }
    bool handle(const OMEvent& event) override;

private:
    CKeyCodeHandler& m_owner;
};

// No click playing: the next click request plays.
class CKeyCodeHandler_audioIdle : public OMState {
public:
    CKeyCodeHandler_audioIdle(CKeyCodeHandler& owner, OMState& parent) : OMState(parent, "audioIdle"), m_owner(owner) {}
    bool handle(const OMEvent& event) override;

private:
    CKeyCodeHandler& m_owner;
};

// A click was played less than 50 ms ago: requests are discarded.
class CKeyCodeHandler_audioSound : public OMState {
public:
    static constexpr std::uint32_t kClickPauseMs = 50;

    CKeyCodeHandler_audioSound(CKeyCodeHandler& owner, OMState& parent) : OMState(parent, "audioSound"), m_owner(owner)
    {
    }
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CKeyCodeHandler& m_owner;
    OMTimeoutHandle m_timeout{};
};

}  // namespace VFM
