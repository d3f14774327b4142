// The states of the trace controller.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace TCS {

class CTraceController;

// ROOT
//   Working: newStarting (initial), Disconnected, Connected

// Starts the log; assertions, drains, log snapshots and the log-to-file
// controller's start, in every sub-state.
class CTraceController_Working final : public OMOwnedState<CTraceController> {
public:
    CTraceController_Working(CTraceController& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Waits up to 2000 ms for a first monitor command.
class CTraceController_newStarting final : public OMOwnedState<CTraceController> {
public:
    CTraceController_newStarting(CTraceController& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// No monitor: every channel is at its default level. A notice that finds no
// command (a stale one) leaves the controller here; a command connects it.
class CTraceController_Disconnected final : public OMOwnedState<CTraceController> {
public:
    CTraceController_Disconnected(CTraceController& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// A monitor is served: trace lines become records on its channel.
class CTraceController_Connected final : public OMOwnedState<CTraceController> {
public:
    CTraceController_Connected(CTraceController& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace TCS
