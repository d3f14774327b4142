// A list of value ranges as opening and closing boundaries.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace BTI {

// Built from flat limits [from0, to0, from1, to1, ...]: values at even
// positions open a range (+1), those at odd positions close it (-1), kept in
// the given order (callers give them ascending). Ranges are closed.
template <typename T> class CRangeVector {
public:
    struct SBoundary {
        T value{};
        std::int32_t mark{0};  // +1 opens, -1 closes
        bool operator==(const SBoundary&) const = default;
    };

    CRangeVector() = default;
    explicit CRangeVector(const std::vector<T>& limits)
    {
        m_boundaries.reserve(limits.size());
        for (std::size_t i = 0; i < limits.size(); ++i) {
            m_boundaries.push_back(SBoundary{limits[i], (i % 2 == 0) ? 1 : -1});
        }
    }

    // True when `value` lies inside a range, or strictly closer than
    // `tolerance` to any boundary up to the first boundary above it. The
    // boundaries are walked in their order; they are not sorted.
    bool contains(T value, double tolerance) const
    {
        std::int32_t sum = 0;
        bool inside = false;
        for (const SBoundary& boundary : m_boundaries) {
            const double distance = std::fabs(static_cast<double>(value) - static_cast<double>(boundary.value));
            if (distance < tolerance) {
                return true;
            }
            if (value < boundary.value) {
                break;
            }
            sum += boundary.mark;
            if (sum < 1 && inside) {
                if (value == boundary.value) {
                    return true;
                }
                inside = false;
            } else if (sum >= 1 && !inside) {
                if (value == boundary.value) {
                    return true;
                }
                inside = true;
            }
        }
        return inside;
    }

    // Sorts the boundaries (at equal values openings first) and keeps only
    // where at least `threshold` ranges overlap. Ranges that only touch give
    // a range of zero width.
    void normalize(std::int32_t threshold)
    {
        std::stable_sort(m_boundaries.begin(), m_boundaries.end(), [](const SBoundary& a, const SBoundary& b) {
            if (a.value != b.value) {
                return a.value < b.value;
            }
            return a.mark > b.mark;
        });
        std::vector<SBoundary> result;
        std::int32_t sum = 0;
        bool open = false;
        for (const SBoundary& boundary : m_boundaries) {
            sum += boundary.mark;
            if (!open && sum >= threshold) {
                result.push_back(SBoundary{boundary.value, 1});
                open = true;
            } else if (open && sum < threshold) {
                result.push_back(SBoundary{boundary.value, -1});
                open = false;
            }
        }
        m_boundaries = std::move(result);
    }

    // The ranges covered by both lists.
    static CRangeVector intersect(const CRangeVector& first, const CRangeVector& second)
    {
        CRangeVector result;
        result.m_boundaries = first.m_boundaries;
        result.m_boundaries.insert(result.m_boundaries.end(), second.m_boundaries.begin(), second.m_boundaries.end());
        result.normalize(2);
        return result;
    }

    // The boundary values in order.
    std::vector<T> toVector() const
    {
        std::vector<T> values;
        values.reserve(m_boundaries.size());
        for (const SBoundary& boundary : m_boundaries) {
            values.push_back(boundary.value);
        }
        return values;
    }

    const std::vector<SBoundary>& getBoundaries() const { return m_boundaries; }

private:
    std::vector<SBoundary> m_boundaries;
};

}  // namespace BTI
