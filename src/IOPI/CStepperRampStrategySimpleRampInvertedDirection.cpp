#include "IOPI/CStepperRampStrategySimpleRampInvertedDirection.h"

namespace IOPI {

void CStepperRampStrategySimpleRampInvertedDirection::generate(std::int32_t& steps, std::int32_t& timeUs,
                                                               IStepperRampCB* sink)
{
    if (sink == nullptr) {
        steps += getRampLength();
        timeUs -= getRampTimeUs();
        return;
    }
    sink->invertDirection();
    sink->beginBlock(1);
    for (const std::uint16_t stepTimeUs : getRamp()) {
        ++steps;
        timeUs -= stepTimeUs;
        sink->addStep(stepTimeUs);
    }
    sink->endBlock();
    sink->invertDirection();
}

std::int32_t CStepperRampStrategySimpleRampInvertedDirection::getMinimumSteps()
{
    return -getRampLength();
}

}  // namespace IOPI
