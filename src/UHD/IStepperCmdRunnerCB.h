// What a stepper command runner tells the owner of its axis.
#pragma once

namespace UHDI {
class IStepperCmd;
}

namespace UHD {

// Called on the runner's thread while the command still exists; the runner
// deletes it right after.
class IStepperCmdRunnerCB {
public:
    virtual ~IStepperCmdRunnerCB() = default;

    // The command completed.
    virtual void stepperCmdFinished(UHDI::IStepperCmd* cmd) = 0;
    // The command failed. Default: nothing.
    virtual void stepperCmdAborted(UHDI::IStepperCmd* /*cmd*/) {}

protected:
    IStepperCmdRunnerCB() = default;
    IStepperCmdRunnerCB(const IStepperCmdRunnerCB&) = default;
    IStepperCmdRunnerCB& operator=(const IStepperCmdRunnerCB&) = default;
};

}  // namespace UHD
