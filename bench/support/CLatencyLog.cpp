#include "support/CLatencyLog.h"

#include <algorithm>

namespace benchsupport {

void CLatencyLog::restart(std::size_t capacity)
{
    m_latencies.clear();
    m_latencies.reserve(capacity);
}

std::int32_t CLatencyLog::takeMedian()
{
    if (m_latencies.empty()) {
        return 0;
    }
    const auto middle = m_latencies.begin() + static_cast<std::ptrdiff_t>(m_latencies.size() / 2);
    std::nth_element(m_latencies.begin(), middle, m_latencies.end());
    return *middle;
}

}  // namespace benchsupport
