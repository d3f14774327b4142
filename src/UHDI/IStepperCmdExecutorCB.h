// What a stepper command executor reports to the command it works for.
#pragma once

namespace UHDI {

class IStepperCmdExecutorCB {
public:
    virtual ~IStepperCmdExecutorCB() = default;

    virtual void onExecutionDone() = 0;
    // Default: nothing.
    virtual void onExecutionFailed() {}
    virtual void onPrepared() = 0;

protected:
    IStepperCmdExecutorCB() = default;
    IStepperCmdExecutorCB(const IStepperCmdExecutorCB&) = default;
    IStepperCmdExecutorCB& operator=(const IStepperCmdExecutorCB&) = default;
};

}  // namespace UHDI
