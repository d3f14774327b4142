// A stepper command that runs a command script as the motion of its axis.
#pragma once

#include "UHDI/IStepperCmd.h"

#include <cstdint>
#include <string>

namespace UHD {

class CStepperCmdScript : public UHDI::IStepperCmd {
public:
    // `scriptName`: a file path or "archive|entry", as the script executer
    // loads them.
    CStepperCmdScript(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmdExecutor* executor, std::string scriptName,
                      const std::int32_t* position);

    // A newer script command of the same script, trigger and executor: taken
    // over as it stands.
    bool absorb(UHDI::IStepperCmd* other) override;
    std::int32_t getTargetPosition() override;
    std::int32_t getExpectedDurationUs() override { return 0; }
    std::int32_t getSteps() override { return 0; }
    IOPI::IStepperRampStrategy::Ptr getRampStrategy() override { return {}; }

    const std::string& getScriptName() const { return m_scriptName; }

private:
    std::string m_scriptName;
    const std::int32_t* m_position{nullptr};
};

}  // namespace UHD
