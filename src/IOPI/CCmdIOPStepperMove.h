// Script command: moves a stepper by a number of steps, optionally until an input edge.
#pragma once

#include "IOPI/CStepperMotionCompanion.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IDigitalInput;
class IStepper;

// "Name" (the stepper), "QuaterSteps", "MotionMode" (no effect), "Forward"
// (the sign of the move), "EndCondition" and "DigitalInput" (the input whose
// edge ends the move). Succeeds when the stepper reports the end of the
// motion (clearing its stop condition); fails after 5000 ms without it.
class CCmdIOPStepperMove : public CMDI::ICmd, private CStepperMotionCompanion::IClient {
public:
    static constexpr const char* kClassName = "CCmdIOPStepperMove";
    static constexpr std::int32_t kTimeoutMs = 5000;

    CCmdIOPStepperMove() = default;
    ~CCmdIOPStepperMove() override;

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

    std::string m_name;
    std::int32_t m_quaterSteps{0};
    std::string m_motionMode;
    bool m_forward{false};
    std::string m_endCondition;
    std::string m_digitalInput;
    IStepper* m_stepper{nullptr};
    IDigitalInput* m_input{nullptr};
    CStepperMotionCompanion* m_companion{nullptr};
};

}  // namespace IOPI
