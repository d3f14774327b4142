// The reactive object of one command: runs its executions and its time-out on the session's thread.
#pragma once

#include "CMDI/CAsyncRunnerStates.h"
#include "CMDI/ICmd.h"
#include "oxf/OMReactive.h"

#include <cstdint>

namespace CMDI {

class ICmd::CAsyncRunner : public OMReactive {
public:
    // Bound to `thread`; the behaviour is started (asserted).
    CAsyncRunner(ICmd& command, OMThread* thread);

    ICmd& getCommand() { return m_command; }
    bool isCheckingTimeout() const { return isIn(m_checkTimeout); }

    // Actions of the states.
    void runExecution();
    void armTimeout(std::uint32_t ms) { m_timeoutMs = ms; }
    std::uint32_t getTimeoutMs() const { return m_timeoutMs; }
    void fireTimeout();

protected:
    const char* getReactiveName() const override { return "CAsyncRunner"; }

private:
    ICmd& m_command;
    std::uint32_t m_timeoutMs{0};
    CAsyncRunner_running m_running;
    CAsyncRunner_checkTimeout m_checkTimeout;
};

}  // namespace CMDI
