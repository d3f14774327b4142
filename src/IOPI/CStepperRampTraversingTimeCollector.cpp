#include "IOPI/CStepperRampTraversingTimeCollector.h"

#include "TCSI/Assert.h"

#include <cstdlib>

namespace IOPI {

namespace {
constexpr const char* kCStepperRampTraversingTimeCollectorSource = "CStepperRampTraversingTimeCollector";
constexpr std::int32_t kNotComputed = -1;
}  // namespace

std::int32_t CStepperRampTraversingTimeCollector::getTraversingTime(std::int32_t steps)
{
    return getRampTime(steps);
}

std::int32_t CStepperRampTraversingTimeCollector::getRampTime(std::int32_t steps)
{
    OMResourceGuard guard(getLock());
    if (!VXK_CHECK(!m_lazy.empty(), kCStepperRampTraversingTimeCollectorSource, 1)) {
        return 0;
    }
    const std::size_t index = lookUp(m_lazy, steps);
    if (m_lazy[index] == kNotComputed && m_strategy) {
        m_lazy[index] = measure(*m_strategy, static_cast<std::int32_t>(index));
    }
    return m_lazy[index];
}

void CStepperRampTraversingTimeCollector::init(const IStepperRampStrategy::Ptr& strategy, std::int32_t maxSteps)
{
    if (!VXK_CHECK(static_cast<bool>(strategy), kCStepperRampTraversingTimeCollectorSource, 2)) {
        return;
    }
    OMResourceGuard guard(getLock());
    m_strategy = strategy;
    m_lazy.assign(static_cast<std::size_t>(std::llabs(static_cast<std::int64_t>(maxSteps))) + 1, kNotComputed);
    m_lazy[0] = 0;
}

}  // namespace IOPI
