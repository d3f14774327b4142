// The dynamic tension's offsets by stitch width difference, sorted once and searched by bisection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace TTANG1 {

class CDynamicTensionTable {
public:
    static constexpr std::size_t kMaxRows = 32767;

    // Sorted by difference, then by offset (stable). More than `kMaxRows`
    // rows, or a value that is no number: false and the table stays empty.
    bool build(const std::vector<std::pair<double, double>>& rows);
    // The offset of the row for `key` (mm): the row with that key, else the
    // nearer of the two around it (the upper one when both are equally
    // near), the first or the last row beyond the ends. False when empty.
    bool lookup(double key, double& offset) const;
    std::size_t size() const { return m_rows.size(); }
    void clear() { m_rows.clear(); }

private:
    std::vector<std::pair<double, double>> m_rows;
};

}  // namespace TTANG1
