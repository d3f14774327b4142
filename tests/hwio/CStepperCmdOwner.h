// The owner of a stepper command runner for tests: records what it was told of each command, by target position.
#pragma once

#include "UHD/IStepperCmdRunnerCB.h"
#include "UHDI/IStepperCmd.h"

#include <string>
#include <vector>

namespace hwiotest {

class CStepperCmdOwner : public UHD::IStepperCmdRunnerCB {
public:
    void stepperCmdFinished(UHDI::IStepperCmd* cmd) override
    {
        m_events.push_back("finished " + std::to_string(cmd->getTargetPosition()));
    }
    void stepperCmdAborted(UHDI::IStepperCmd* cmd) override
    {
        m_events.push_back("aborted " + std::to_string(cmd->getTargetPosition()));
    }
    std::vector<std::string> m_events;
};

}  // namespace hwiotest
