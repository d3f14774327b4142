/*
 * Answers ramp times from one strategy and passes speed factors to the "Scale" element of another.
 * Given a separate timing copy, a factor set for a move leaves the times alone; without one, both
 * work on the same strategy.
 */
#include "EXYCorvel/CNamedRampStrategy.h"

#include "IOPI/CStepperRampActualTimeCalculator.h"
#include "IOPI/CStepperRampStrategyScale.h"

namespace EXYCorvel {

// m_strategy is declared before m_timing, so the fallback reads a member that is already filled;
// reordering the declarations would break it.
CNamedRampStrategy::CNamedRampStrategy(std::string name, IOPI::IStepperRampStrategy::Ptr strategy,
                                       IOPI::IStepperRampStrategy::Ptr timing)
    : m_name(std::move(name)), m_strategy(std::move(strategy)), m_timing(timing ? std::move(timing) : m_strategy)
{
    if (m_strategy) {
        m_scaleHolder = m_strategy->findByName(kScaleElementName);
        m_scale = m_scaleHolder ? dynamic_cast<IOPI::CStepperRampStrategyScale*>(m_scaleHolder.get()) : nullptr;
        if (m_scale == nullptr) {
            m_scaleHolder = IOPI::IStepperRampStrategy::Ptr();
        }
    }
}

std::int32_t CNamedRampStrategy::getTraversingTime(std::int32_t steps) const
{
    if (steps < 1 || !m_timing) {
        return 0;
    }
    std::int32_t remaining = steps;
    std::int32_t timeUs = 0;
    m_timing->generate(remaining, timeUs, nullptr);
    // generate counts the time downwards from 0, so a ramp of 5200 µs comes back as -5200 and is
    // negated.
    return -timeUs;
}

std::uint16_t CNamedRampStrategy::getPartialTime(std::int32_t part, std::int32_t total) const
{
    if (part <= 0 || total <= 0) {
        return 0;
    }
    // A calculator per call: the times are asked on several threads.
    IOPI::CStepperRampActualTimeCalculator calculator;
    // The 16-bit return wraps: 70000 µs is answered as 4464.
    return calculator.calculate(m_timing, total, part);
}

void CNamedRampStrategy::setScaleFactor(double factor)
{
    if (m_scale == nullptr) {
        return;
    }
    m_scaleFactor = factor;
    m_scale->setFactor(factor);
}

}  // namespace EXYCorvel
