#include "IOPI/CStepperRampTraversingTimeCalculator.h"

#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cstdlib>

namespace IOPI {

namespace {
constexpr const char* kCStepperRampTraversingTimeCalculatorSource = "CStepperRampTraversingTimeCalculator";

std::int64_t magnitude(std::int32_t steps)
{
    return std::llabs(static_cast<std::int64_t>(steps));
}
}  // namespace

CStepperRampTraversingTimeCalculator::~CStepperRampTraversingTimeCalculator() = default;

std::int32_t CStepperRampTraversingTimeCalculator::getTraversingTime(std::int32_t steps)
{
    if (!VXK_CHECK(!m_peak.empty(), kCStepperRampTraversingTimeCalculatorSource, 1)) {
        return 0;
    }
    return m_peak[lookUp(m_peak, steps)];
}

std::int32_t CStepperRampTraversingTimeCalculator::getRampTime(std::int32_t steps)
{
    if (!VXK_CHECK(!m_exact.empty(), kCStepperRampTraversingTimeCalculatorSource, 2)) {
        return 0;
    }
    return m_exact[lookUp(m_exact, steps)];
}

void CStepperRampTraversingTimeCalculator::calculate(const IStepperRampStrategy::Ptr& strategy, std::int32_t maxSteps)
{
    if (!VXK_CHECK(static_cast<bool>(strategy), kCStepperRampTraversingTimeCalculatorSource, 3)) {
        return;
    }
    const std::int64_t count = magnitude(maxSteps);
    m_peak.assign(1, 0);
    m_exact.assign(1, 0);
    m_peak.reserve(static_cast<std::size_t>(count) + 1);
    m_exact.reserve(static_cast<std::size_t>(count) + 1);
    for (std::int64_t steps = 1; steps <= count; ++steps) {
        const std::int32_t time = measure(*strategy, static_cast<std::int32_t>(steps));
        m_exact.push_back(time);
        m_peak.push_back(std::max(m_peak.back(), time));
    }
}

std::int32_t CStepperRampTraversingTimeCalculator::measure(IStepperRampStrategy& strategy, std::int32_t steps)
{
    std::int32_t remaining = 0;
    strategy.generate(steps, remaining, nullptr);
    return -remaining;
}

std::size_t CStepperRampTraversingTimeCalculator::lookUp(const std::vector<std::int32_t>& table, std::int32_t steps)
{
    const std::int64_t index = magnitude(steps);
    if (index < static_cast<std::int64_t>(table.size())) {
        return static_cast<std::size_t>(index);
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::IOPI, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::IOPI, TCSI::kError, TCSI::kDefault,
                    " More steps then calculated! Steps: " + std::to_string(steps) +
                        " MaxSteps: " + std::to_string(table.size()));
    }
    return table.size() - 1;
}

}  // namespace IOPI
