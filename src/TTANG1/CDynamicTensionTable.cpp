#include "TTANG1/CDynamicTensionTable.h"

#include <algorithm>
#include <cmath>

namespace TTANG1 {

bool CDynamicTensionTable::build(const std::vector<std::pair<double, double>>& rows)
{
    m_rows.clear();
    if (rows.size() > kMaxRows) {
        return false;
    }
    // What is no number has no place in the order: the sort and the search would go astray.
    const auto noNumber = [](const std::pair<double, double>& row) {
        return std::isnan(row.first) || std::isnan(row.second);
    };
    if (std::any_of(rows.begin(), rows.end(), noNumber)) {
        return false;
    }
    m_rows = rows;
    std::stable_sort(m_rows.begin(), m_rows.end());
    return true;
}

bool CDynamicTensionTable::lookup(double key, double& offset) const
{
    if (m_rows.empty()) {
        return false;
    }
    // The first row whose difference is not below the key.
    const auto upper = std::lower_bound(m_rows.begin(), m_rows.end(), key,
                                        [](const std::pair<double, double>& row, double k) { return row.first < k; });
    if (upper == m_rows.end()) {
        offset = m_rows.back().second;
        return true;
    }
    if (upper->first == key || upper == m_rows.begin()) {
        offset = upper->second;
        return true;
    }
    const auto lower = std::prev(upper);
    offset = (key - lower->first < upper->first - key) ? lower->second : upper->second;
    return true;
}

}  // namespace TTANG1
