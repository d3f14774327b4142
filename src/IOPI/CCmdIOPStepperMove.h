// Script command: moves a stepper by a number of steps, optionally until an input edge.
#pragma once

#include "IOPI/CStepperMotionCommand.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IDigitalInput;

// "Name" (the stepper), "QuaterSteps", "MotionMode" (no effect), "Forward"
// (the sign of the move), "EndCondition" and "DigitalInput" (the input whose
// edge ends the move). Succeeds when the stepper reports the end of the
// motion (clearing its stop condition); fails after 5000 ms without it.
class CCmdIOPStepperMove : public CStepperMotionCommand {
public:
    static constexpr const char* kClassName = "CCmdIOPStepperMove";
    static constexpr std::int32_t kTimeoutMs = 5000;

    CCmdIOPStepperMove() : CStepperMotionCommand(kTimeoutMs) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;

protected:
    bool startMotion(IStepper& stepper, CStepperMotionCompanion& companion) override;
    void onMotionOver() override;

private:
    std::int32_t m_quaterSteps{0};
    std::string m_motionMode;
    bool m_forward{false};
    std::string m_endCondition;
    std::string m_digitalInput;
    IDigitalInput* m_input{nullptr};
};

}  // namespace IOPI
