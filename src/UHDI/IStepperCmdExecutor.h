// Does the work of stepper commands on one axis: prepares and executes their motions.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

namespace UHDI {

class IStepperCmd;
class IStepperCmdExecutorCB;

// Shared by all commands of an axis and owned by the axis's owner.
class IStepperCmdExecutor {
public:
    virtual ~IStepperCmdExecutor() = default;

    virtual void execute(IStepperCmd* cmd, IStepperCmdExecutorCB* callback) = 0;
    virtual void prepare(IStepperCmd* cmd, IStepperCmdExecutorCB* callback) = 0;
    // Default: asserts (an executor without motions has no strategy).
    virtual void setMotionStrategy(const IOPI::IStepperRampStrategy::Ptr& strategy);
    // `callback` is going away: an executor that remembers it forgets it, so
    // a late report reaches nobody. Default: nothing.
    virtual void forget(IStepperCmdExecutorCB* callback);

protected:
    IStepperCmdExecutor() = default;
    IStepperCmdExecutor(const IStepperCmdExecutor&) = default;
    IStepperCmdExecutor& operator=(const IStepperCmdExecutor&) = default;
};

}  // namespace UHDI
