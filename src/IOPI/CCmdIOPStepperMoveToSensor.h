// Script command: moves a stepper towards a sensor and keeps the step distance it reports for the sensor's edge.
#pragma once

#include "IOPI/CStepperMotionCompanion.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IDigitalInput;
class IStepper;

// "StepperName", "Steps" (a session variable's name or a decimal integer),
// "EndCondition", "DigitalInput" (the sensor) and "RemainingStepsToSensor"
// (the session variable that gets the distance the stepper reports).
// Fails after 10000 ms without the stepper's report.
class CCmdIOPStepperMoveToSensor : public CMDI::ICmd, private CStepperMotionCompanion::IClient {
public:
    static constexpr const char* kClassName = "CCmdIOPStepperMoveToSensor";
    static constexpr std::int32_t kTimeoutMs = 10000;

    CCmdIOPStepperMoveToSensor() = default;
    ~CCmdIOPStepperMoveToSensor() override;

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
    std::string m_endCondition;
    std::string m_digitalInput;
    std::string m_remainingStepsToSensor;
    IStepper* m_stepper{nullptr};
    IDigitalInput* m_input{nullptr};
    CStepperMotionCompanion* m_companion{nullptr};
};

}  // namespace IOPI
