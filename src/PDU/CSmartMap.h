// A sorted vector map with nearest-key lookup: entries are appended unsorted and sorted when first looked up.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace PDU {

// Sorted ascending by key and, for equal keys, by value (a stable sort).
// Indices are 16-bit, so a map holds at most 32768 entries; `append`
// refuses more.
template <typename Key, typename Value> class CSmartMap {
public:
    using Entry = std::pair<Key, Value>;
    static constexpr std::size_t kMaxEntries = 32768;

    // False (nothing added) when the map is full.
    bool append(const Key& key, const Value& value)
    {
        if (m_entries.size() >= kMaxEntries) {
            return false;
        }
        m_entries.emplace_back(key, value);
        m_sorted = false;
        return true;
    }

    void sort()
    {
        if (!m_sorted) {
            std::stable_sort(m_entries.begin(), m_entries.end());
            m_sorted = true;
        }
    }

    // The entry with `key`, else the nearer of the two around it (the greater
    // key at an equal distance); below the first key the first entry, above
    // the last the last one. Nothing for an empty map.
    std::optional<Entry> findNearest(const Key& key)
    {
        sort();
        if (m_entries.empty()) {
            return std::nullopt;
        }
        const auto above = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                            [](const Entry& entry, const Key& k) { return entry.first < k; });
        if (above == m_entries.begin()) {
            return *above;
        }
        if (above == m_entries.end()) {
            return m_entries.back();
        }
        if (above->first == key) {
            return *above;
        }
        const auto below = std::prev(above);
        return (key - below->first) < (above->first - key) ? *below : *above;
    }

    std::size_t size() const { return m_entries.size(); }
    bool isSorted() const { return m_sorted; }
    const std::vector<Entry>& entries() const { return m_entries; }
    void clear()
    {
        m_entries.clear();
        m_sorted = true;
    }

private:
    std::vector<Entry> m_entries;
    bool m_sorted{true};
};

}  // namespace PDU
