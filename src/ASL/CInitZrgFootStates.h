// The states of the foot initialisation.
#pragma once

#include "oxf/OMOwnedState.h"

namespace ASL {

class CInitZrgFoot;

// ROOT: working (initial), terminationPrepared
// working: initZrgFootIdle (initial), initRunning
// initZrgFootIdle: idle (initial), sendingCommandFailed
// initRunning: gettingBootloaderVersion (initial), gettingHardwareVersion, gettingMode, startingApplication,
//              gettingResolutionX, gettingResolutionY

using CInitZrgFoot_State = OMOwnedState<CInitZrgFoot>;

// Takes the termination request that a running sequence left to it.
class CInitZrgFoot_working final : public CInitZrgFoot_State {
public:
    CInitZrgFoot_working(CInitZrgFoot& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Waits for the answer to the first request of `execute`.
class CInitZrgFoot_initZrgFootIdle final : public CInitZrgFoot_State {
public:
    CInitZrgFoot_initZrgFootIdle(CInitZrgFoot& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Reports the failure on entry.
class CInitZrgFoot_sendingCommandFailed final : public CInitZrgFoot_State {
public:
    CInitZrgFoot_sendingCommandFailed(CInitZrgFoot& owner, OMState& parent);
    void enter() override;
};

// A failed request ends the sequence; a termination request only stops it.
class CInitZrgFoot_initRunning final : public CInitZrgFoot_State {
public:
    CInitZrgFoot_initRunning(CInitZrgFoot& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CInitZrgFoot_gettingBootloaderVersion final : public CInitZrgFoot_State {
public:
    CInitZrgFoot_gettingBootloaderVersion(CInitZrgFoot& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Its answer brings the update decision.
class CInitZrgFoot_gettingHardwareVersion final : public CInitZrgFoot_State {
public:
    CInitZrgFoot_gettingHardwareVersion(CInitZrgFoot& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CInitZrgFoot_gettingMode final : public CInitZrgFoot_State {
public:
    CInitZrgFoot_gettingMode(CInitZrgFoot& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CInitZrgFoot_startingApplication final : public CInitZrgFoot_State {
public:
    CInitZrgFoot_startingApplication(CInitZrgFoot& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// One of the two resolution states: X goes on to Y, Y reports the application started.
class CInitZrgFoot_gettingResolution final : public CInitZrgFoot_State {
public:
    CInitZrgFoot_gettingResolution(CInitZrgFoot& owner, OMState& parent, const char* name, bool isX);
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    bool m_isX;
};

}  // namespace ASL
