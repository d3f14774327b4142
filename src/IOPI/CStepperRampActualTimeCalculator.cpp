/*
 * Runs a ramp into itself as the sink and adds up step times and pauses until the step limit is
 * reached; the ramp still generates to its end, the rest being ignored.
 */
#include "IOPI/CStepperRampActualTimeCalculator.h"

namespace IOPI {

std::uint16_t CStepperRampActualTimeCalculator::calculate(const IStepperRampStrategy::Ptr& strategy, std::int32_t steps,
                                                          std::int32_t maxSteps)
{
    m_stepLimit = maxSteps;
    m_countedSteps = 0;
    m_time = 0;
    m_repeatCount = 0;
    if (strategy) {
        std::int32_t timeUs = 0;
        strategy->generate(steps, timeUs, this);
    }
    return m_time;
}

void CStepperRampActualTimeCalculator::addStep(std::uint16_t stepTimeUs)
{
    // With a limit of 5 and 3 steps counted, a block of 10 adds its step time twice.
    for (std::int32_t repeat = 0; repeat < m_repeatCount && m_countedSteps < m_stepLimit; ++repeat) {
        m_time = static_cast<std::uint16_t>(m_time + stepTimeUs);
        ++m_countedSteps;
    }
}

void CStepperRampActualTimeCalculator::addDelay(std::uint16_t delayUs)
{
    if (m_countedSteps < m_stepLimit) {
        m_time = static_cast<std::uint16_t>(m_time + delayUs);
    }
}

}  // namespace IOPI
