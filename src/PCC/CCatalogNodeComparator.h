// The order of a folder's children by one property, ascending or descending.
#pragma once

#include <cstdint>
#include <vector>

namespace PCC {

class CCatalogNode;

// Names (76) compare upper-cased, byte by byte, the shorter first on a
// common prefix. Any other property compares by the value type the key table
// gives its id (bool, integer, float, string); nodes lacking it come first
// (ascending), and values of other types never order. A strict weak order,
// so a standard sort may use it; equal keys keep no defined order.
class CCatalogNodeComparator {
public:
    CCatalogNodeComparator(bool ascending, std::int32_t propertyId) : m_ascending(ascending), m_propertyId(propertyId)
    {
    }

    // Whether `a` comes before `b`.
    bool operator()(const CCatalogNode* a, const CCatalogNode* b) const;

    // Sorts `nodes` in this order, reading each node's key once (a folder of
    // thousands is sorted at every open of the file browser).
    void sort(std::vector<CCatalogNode*>& nodes) const;

private:
    bool isBefore(const CCatalogNode& a, const CCatalogNode& b) const;
    void sortByName(std::vector<CCatalogNode*>& nodes) const;
    void sortByProperty(std::vector<CCatalogNode*>& nodes) const;

    bool m_ascending{true};
    std::int32_t m_propertyId{0};
};

}  // namespace PCC
