// The states of the trace controller.
#pragma once

#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

namespace TCS {

class CTraceController;

// ROOT
//   Working: newStarting (initial), Disconnected, Connected

// Starts the log; assertions, drains, log snapshots and the log-to-file
// controller's start, in every sub-state.
class CTraceController_Working final : public OMState {
public:
    CTraceController_Working(CTraceController& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CTraceController& m_owner;
};

// Waits up to 2000 ms for a first monitor command.
class CTraceController_newStarting final : public OMState {
public:
    CTraceController_newStarting(CTraceController& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CTraceController& m_owner;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// No monitor: every channel is at its default level.
class CTraceController_Disconnected final : public OMState {
public:
    CTraceController_Disconnected(CTraceController& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CTraceController& m_owner;
};

// A monitor is served: trace lines become records on its channel.
class CTraceController_Connected final : public OMState {
public:
    CTraceController_Connected(CTraceController& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CTraceController& m_owner;
};

}  // namespace TCS
