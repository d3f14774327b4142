#include "IOPI/CStepperRampStrategyRepeatableRamp.h"

#include <algorithm>

namespace IOPI {

void CStepperRampStrategyRepeatableRamp::generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink)
{
    std::int32_t passSteps = steps;
    std::int32_t passTimeUs = timeUs;
    CStepperRampStrategyWithChildren::generate(passSteps, passTimeUs, nullptr);
    const std::int32_t stepsPerPass = steps - passSteps;
    const std::int32_t timePerPass = timeUs - passTimeUs;
    if (stepsPerPass <= 0) {
        return;
    }
    // A request already overshot (steps below 0) has no whole pass.
    const std::int32_t passes = std::max(steps / stepsPerPass, 0);
    if (sink != nullptr) {
        const std::int32_t maxRepeat = std::max(sink->getMaxRepeatCount(), 1);
        for (std::int32_t left = passes; left > 0;) {
            const std::int32_t count = std::min(left, maxRepeat);
            sink->beginBlock(count);
            std::int32_t blockSteps = steps;
            std::int32_t blockTimeUs = timeUs;
            CStepperRampStrategyWithChildren::generate(blockSteps, blockTimeUs, sink);
            sink->endBlock();
            left -= count;
        }
    }
    steps -= passes * stepsPerPass;
    timeUs -= passes * timePerPass;
}

}  // namespace IOPI
