#include "IOPI/IStepper.h"

#include "TCSI/Assert.h"

namespace IOPI {

bool IStepper::executeMove(std::int32_t /*endCondition*/, IDigitalInput* /*input*/, IStepperMotionDoneCB* /*callback*/)
{
    return false;
}

bool IStepper::executeMotion(IInterruptCB* /*callback*/)
{
    return false;
}

bool IStepper::prepareMove(std::int32_t /*steps*/, std::int32_t /*maxTimeUs*/)
{
    return false;
}

void IStepper::setMotionStrategy(const MMU::CRcPtr<IStepperRampStrategy>& /*strategy*/)
{
}

bool IStepper::isMotionFailed()
{
    return false;
}

void IStepper::setStopCondition(std::int32_t edgeType, IDigitalInput* /*input*/)
{
    VXK_CHECK(edgeType == kEdgeNone, "IStepper", 48);
}

}  // namespace IOPI
