// Script command: runs a motion of a stepper with a step count and a time limit from variables or numbers.
#pragma once

#include "IOPI/CStepperMotionCompanion.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IStepper;

// "StepperName", "Steps" and "MaxTimeUs" (each a session variable's name or a
// decimal integer). Succeeds when the stepper reports the end of the motion;
// fails after 5000 ms without it.
class CCmdIOPStepperExecuteMotion : public CMDI::ICmd, private CStepperMotionCompanion::IClient {
public:
    static constexpr const char* kClassName = "CCmdIOPStepperExecuteMotion";
    static constexpr std::int32_t kTimeoutMs = 5000;

    CCmdIOPStepperExecuteMotion() = default;
    ~CCmdIOPStepperExecuteMotion() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onTimeout() override;

protected:
    void onCancel() override;
    void onAttached() override;

private:
    void onStepperMotionEnded(std::int32_t stepsAfterCondition) override;

    std::string m_stepperName;
    std::string m_steps;
    std::string m_maxTimeUs;
    IStepper* m_stepper{nullptr};
    CStepperMotionCompanion* m_companion{nullptr};
};

}  // namespace IOPI
