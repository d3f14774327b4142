// Script command: moves a stepper towards a sensor and keeps the step distance it reports for the sensor's edge.
#pragma once

#include "IOPI/CStepperMotionCommand.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IDigitalInput;

// "StepperName", "Steps" (a session variable's name or a decimal integer),
// "EndCondition", "DigitalInput" (the sensor) and "RemainingStepsToSensor"
// (the session variable that gets the distance the stepper reports).
// Fails after 10000 ms without the stepper's report.
class CCmdIOPStepperMoveToSensor : public CStepperMotionCommand {
public:
    static constexpr const char* kClassName = "CCmdIOPStepperMoveToSensor";
    static constexpr std::int32_t kTimeoutMs = 10000;

    CCmdIOPStepperMoveToSensor() : CStepperMotionCommand(kTimeoutMs) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;

protected:
    bool startMotion(IStepper& stepper, CStepperMotionCompanion& companion) override;
    void onMotionReported(std::int32_t stepsAfterCondition) override;

private:
    std::string m_steps;
    std::string m_endCondition;
    std::string m_digitalInput;
    std::string m_remainingStepsToSensor;
    IDigitalInput* m_input{nullptr};
};

}  // namespace IOPI
