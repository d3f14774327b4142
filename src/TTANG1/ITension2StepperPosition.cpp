#include "TTANG1/ITension2StepperPosition.h"

namespace TTANG1 {

bool ITension2StepperPosition::getNormOffsetSteps(double tensionDifference, std::int32_t& steps)
{
    return getOffsetSteps(tensionDifference, steps);
}

bool ITension2StepperPosition::getFactorySteps(double tension, std::int32_t& steps)
{
    return getSteps(tension, steps);
}

}  // namespace TTANG1
