// A ramp sink that sums the duration of the first steps of a ramp.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>

namespace IOPI {

// The sum is taken modulo 65536 µs; the direction of the steps plays no part.
class CStepperRampActualTimeCalculator : public IStepperRampStrategy::IStepperRampCB {
public:
    // The duration of the first `maxSteps` steps (and the pauses before the
    // last of them) of `strategy` asked for `steps` steps; 0 without a
    // strategy.
    std::uint16_t calculate(const IStepperRampStrategy::Ptr& strategy, std::int32_t steps, std::int32_t maxSteps);

    void onBlockBegin(std::int32_t repeatCount) override { m_repeatCount = repeatCount; }
    void onBlockEnd() override { m_repeatCount = 0; }
    void addStep(std::uint16_t stepTimeUs) override;
    void addDelay(std::uint16_t delayUs) override;
    // Ignored: the sum does not depend on the direction.
    void invertDirection() override {}

private:
    std::int32_t m_countedSteps{0};
    std::uint16_t m_time{0};
    std::int32_t m_stepLimit{0};
    std::int32_t m_repeatCount{0};
};

}  // namespace IOPI
