// Executes stepper commands on a stepper point: strategy, preparation and the motion with its end interrupt.
#pragma once

#include "UHDI/IStepperCmdExecutor.h"
#include "IOPI/IInterruptCB.h"

#include <memory>
#include <string>

namespace IOPI {
class IStepper;
}

namespace UHD {

class CIOPDiagnosticStepper;

// The stepper is looked up once by name; a missing or wrong point is a
// Warning line and the executor then fails every command (names come from
// configuration). The preparation is synchronous.
class CStepperCmdExecutorMove : public UHDI::IStepperCmdExecutor, public IOPI::IInterruptCB {
public:
    // The time kept back from the trigger's window time for the motion (µs).
    static constexpr std::int32_t kWindowReserveUs = 8000;

    // With `diagnostic`, every preparation's step times are also computed
    // and published by a `CIOPDiagnosticStepper` of the point's name.
    CStepperCmdExecutorMove(const std::string& pointName, bool diagnostic);
    ~CStepperCmdExecutorMove() override;

    void execute(UHDI::IStepperCmd* cmd, UHDI::IStepperCmdExecutorCB* callback) override;
    void prepare(UHDI::IStepperCmd* cmd, UHDI::IStepperCmdExecutorCB* callback) override;
    void setMotionStrategy(const IOPI::IStepperRampStrategy::Ptr& strategy) override;
    void forget(UHDI::IStepperCmdExecutorCB* callback) override;

    // The end of the motion, on the stepper's thread.
    void onInterrupt() override;

    bool hasStepper() const { return m_stepper != nullptr; }

private:
    std::string m_pointName;
    IOPI::IStepper* m_stepper{nullptr};
    UHDI::IStepperCmdExecutorCB* m_callback{nullptr};
    std::unique_ptr<CIOPDiagnosticStepper> m_diagnostic;
};

}  // namespace UHD
