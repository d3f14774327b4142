// Script command: runs a motion of a stepper with a step count and a time limit from variables or numbers.
#pragma once

#include "IOPI/CStepperMotionCommand.h"

#include <cstdint>
#include <string>

namespace IOPI {

// "StepperName", "Steps" and "MaxTimeUs" (each a session variable's name or a
// decimal integer). Succeeds when the stepper reports the end of the motion;
// fails after 5000 ms without it.
class CCmdIOPStepperExecuteMotion : public CStepperMotionCommand {
public:
    static constexpr const char* kClassName = "CCmdIOPStepperExecuteMotion";
    static constexpr std::int32_t kTimeoutMs = 5000;

    CCmdIOPStepperExecuteMotion() : CStepperMotionCommand(kTimeoutMs) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;

protected:
    bool startMotion(IStepper& stepper, CStepperMotionCompanion& companion) override;

private:
    std::string m_steps;
    std::string m_maxTimeUs;
};

}  // namespace IOPI
