#include "UHDI/IStepperCmdExecutor.h"

#include "TCSI/Assert.h"

namespace UHDI {

void IStepperCmdExecutor::setMotionStrategy(const IOPI::IStepperRampStrategy::Ptr& /*strategy*/)
{
    VXK_CHECK(false, "IStepperCmdExecutor", 31);
}

void IStepperCmdExecutor::forget(IStepperCmdExecutorCB* /*callback*/)
{
}

}  // namespace UHDI
