// The frame the stepper motion script commands share: the stepper, the companion and one motion up to its report.
#pragma once

#include "IOPI/CStepperMotionCompanion.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IStepper;

// Execution checks the companion (made on the session's thread when the
// command is attached) and the stepper ("Invalid Stepper <name>"), lets the
// command start its motion, and waits for the stepper's report: the command
// succeeds on the report and fails after `timeoutMs` without it ("Stepper:
// <name> reached timeout!"). A report that comes after the command ended is
// ignored; cancelling or destroying the command releases the companion.
class CStepperMotionCommand : public CMDI::ICmd, private CStepperMotionCompanion::IClient {
public:
    ~CStepperMotionCommand() override;

    void doExecute() override;
    void onTimeout() override;

protected:
    explicit CStepperMotionCommand(std::int32_t timeoutMs) : m_timeoutMs(timeoutMs) {}

    void onCancel() override;
    void onAttached() override;

    // Prepares and executes the motion on `stepper`, reporting to `companion`;
    // false when the stepper refused it (the command has then failed).
    virtual bool startMotion(IStepper& stepper, CStepperMotionCompanion& companion) = 0;
    // The motion is over (reported or timed out), before the command ends.
    virtual void onMotionOver() {}
    // The stepper reported the end of the motion, before the command succeeds.
    virtual void onMotionReported(std::int32_t /*stepsAfterCondition*/) {}

    // The stepper's name from the script, and the stepper once resolved.
    std::string m_stepperName;
    IStepper* m_stepper{nullptr};

private:
    void onStepperMotionEnded(std::int32_t stepsAfterCondition) override;

    std::int32_t m_timeoutMs;
    CStepperMotionCompanion* m_companion{nullptr};
};

}  // namespace IOPI
