// The states of a command's runner: running, and checkTimeout while a time-out is armed.
#pragma once

#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

namespace CMDI {

// Takes executions; a time-out request for a running command arms it.
class CAsyncRunner_running : public OMState {
public:
    CAsyncRunner_running(OMState& parent, OMState& checkTimeout);

    bool handle(const OMEvent& event) override;

private:
    OMState& m_checkTimeout;
};

// A time-out is armed; the command's report (or a cancel) disarms it.
// Executions that arrive here are dropped.
class CAsyncRunner_checkTimeout : public OMState {
public:
    CAsyncRunner_checkTimeout(OMState& parent, OMState& running);

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMState& m_running;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace CMDI
