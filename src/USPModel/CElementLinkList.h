// One of an element's two lists of control links: at most one link per parameter id, in the order they were added.
#pragma once

#include "USPModel/ElementRefs.h"

#include <cstdint>
#include <vector>

namespace PARI {
class CParamIdKeySet;
}

namespace USP {

class CElementLinkList {
public:
    struct SLink {
        std::int32_t id{-1};
        COperandRef operand;
    };

    // Only control links are kept: another operand, or none, is dropped.
    // An earlier link of the id goes first, so the new one ends the list.
    void add(std::int32_t id, COperandRef operand);
    // Every entry of the id; whether there was one.
    bool remove(std::int32_t id);
    // The first link of the id, or none.
    COperandRef find(std::int32_t id) const;
    bool contains(std::int32_t id) const;
    void clear() { m_links.clear(); }
    void collectIds(PARI::CParamIdKeySet& ids) const;

    const std::vector<SLink>& getLinks() const { return m_links; }
    std::size_t size() const { return m_links.size(); }

private:
    std::vector<SLink> m_links;
};

}  // namespace USP
