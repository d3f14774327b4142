/*
 * Readies the latency store for a run and afterwards selects percentiles from it without a full
 * sort.
 */
#include "support/CLatencyLog.h"

#include <algorithm>

namespace benchsupport {

void CLatencyLog::restart(std::size_t capacity)
{
    m_latencies.clear();
    m_latencies.reserve(capacity);
}

std::int32_t CLatencyLog::takePercentile(double percent)
{
    if (m_latencies.empty()) {
        return 0;
    }
    // The rank is truncated: 100 latencies at 99 percent give 98.01, so sorted index 98.
    const auto rank = static_cast<std::size_t>(static_cast<double>(m_latencies.size() - 1) * percent / 100.0);
    const auto position = m_latencies.begin() + static_cast<std::ptrdiff_t>(rank);
    std::nth_element(m_latencies.begin(), position, m_latencies.end());
    return *position;
}

}  // namespace benchsupport
