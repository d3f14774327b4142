/*
 * Holds one node of a document tree and tells which of its children are still unread. Lookups by
 * name skip what was read and descend into "e" children, which act as wrappers. Two cached
 * positions, moved on by these lookups, spare them from scanning the used front part of the child
 * list again.
 */
#include "SERI/CXMLENVElement.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

namespace SERI {

namespace {

constexpr const char* kItemName = "e";

bool equalsIgnoringCase(const std::string& found, const char* expected, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        // The cast is needed because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(found[i])) !=
            std::tolower(static_cast<unsigned char>(expected[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool CXMLENVElement::namesMatch(const std::string& found, const char* expected)
{
    const std::size_t length = std::strlen(expected);
    // Equal length is tested first, which keeps the indexing in equalsIgnoringCase in range.
    return found.size() == length && (found == expected || equalsIgnoringCase(found, expected, length));
}

void CXMLENVElement::addAttribute(std::string name, std::string value)
{
    m_attributes.emplace_back(std::move(name), std::move(value));
}

const std::string* CXMLENVElement::findAttribute(const char* name) const
{
    for (const auto& [attributeName, value] : m_attributes) {
        if (namesMatch(attributeName, name)) {
            return &value;
        }
    }
    return nullptr;
}

CXMLENVElement& CXMLENVElement::addChild(std::unique_ptr<CXMLENVElement> child)
{
    m_children.push_back(std::move(child));
    // Later additions move the owning pointers and not the element, so the reference stays valid.
    return *m_children.back();
}

// Both positions only move forward, so a read mark must not be taken back and a used-up "e" must
// not gain children later.
void CXMLENVElement::advanceHints() const
{
    while (m_readHint < m_children.size() && m_children[m_readHint]->m_read) {
        ++m_readHint;
    }
    m_searchHint = std::max(m_searchHint, m_readHint);
    while (m_searchHint < m_children.size() &&
           (m_children[m_searchHint]->m_read || m_children[m_searchHint]->isUsedUpItem())) {
        ++m_searchHint;
    }
}

bool CXMLENVElement::isUsedUpItem() const
{
    // An "e" without children is a plain value and does not count as used up.
    if (m_children.empty() || !namesMatch(m_name, kItemName)) {
        return false;
    }
    advanceHints();
    return m_searchHint == m_children.size();
}

CXMLENVElement* CXMLENVElement::findChild(const char* name) const
{
    advanceHints();
    // A used-up "e" is still an unread element named "e".
    const std::size_t start = namesMatch(kItemName, name) ? m_readHint : m_searchHint;
    // Direct children win over those nested in "e" elements, even when a nested match comes
    // earlier in the document.
    for (std::size_t i = start; i < m_children.size(); ++i) {
        const CXMLENVElement& child = *m_children[i];
        if (!child.m_read && namesMatch(child.m_name, name)) {
            return m_children[i].get();
        }
    }
    for (std::size_t i = start; i < m_children.size(); ++i) {
        const CXMLENVElement& child = *m_children[i];
        if (!child.m_read && namesMatch(child.m_name, kItemName)) {
            CXMLENVElement* found = child.findChild(name);
            if (found != nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

CXMLENVElement* CXMLENVElement::findUnreadItem() const
{
    advanceHints();
    for (std::size_t i = m_readHint; i < m_children.size(); ++i) {
        if (!m_children[i]->m_read && namesMatch(m_children[i]->m_name, kItemName)) {
            return m_children[i].get();
        }
    }
    return nullptr;
}

std::size_t CXMLENVElement::countChildNames() const
{
    std::set<std::string> names;
    for (const auto& child : m_children) {
        names.insert(child->m_name);
    }
    return names.size();
}

}  // namespace SERI
