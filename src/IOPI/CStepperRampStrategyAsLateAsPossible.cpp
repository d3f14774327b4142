/*
 * Runs the children once without a sink to measure the time left over, emits that time as delays
 * first and then runs the children for real.
 */
#include "IOPI/CStepperRampStrategyAsLateAsPossible.h"

namespace IOPI {

void CStepperRampStrategyAsLateAsPossible::generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink)
{
    std::int32_t left = steps;
    std::int32_t leftUs = timeUs;
    CStepperRampStrategyWithChildren::generate(left, leftUs, nullptr);
    // A budget of 10000 with children taking 7000 gives 3000 of delay; there is no wait if steps
    // remain.
    const bool wait = left == 0 && leftUs > 0;
    if (wait) {
        if (sink != nullptr) {
            sink->beginBlock(1);
            addDelays(*sink, leftUs);
            sink->endBlock();
        }
        timeUs -= leftUs;
    }
    if (sink != nullptr) {
        CStepperRampStrategyWithChildren::generate(steps, timeUs, sink);
    } else {
        steps = left;
        timeUs = wait ? 0 : leftUs;
    }
}

}  // namespace IOPI
