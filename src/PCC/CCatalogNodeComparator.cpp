#include "PCC/CCatalogNodeComparator.h"

#include "PCC/CCatalogNode.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace PCC {

namespace {

std::string toUpper(const std::string& text)
{
    std::string upper(text);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}

// Whether the key `a` comes before `b`: nodes lacking the property first,
// then by the key table's type; byte arrays and other types never order.
bool isKeyBefore(const PARI::CParameterRef& a, const PARI::CParameterRef& b)
{
    if (b.isNull()) {
        return false;
    }
    if (a.isNull()) {
        return true;
    }
    return PARI::CVariant::lessAsType(a->getValue(), b->getValue(), a->getType());
}

}  // namespace

bool CCatalogNodeComparator::operator()(const CCatalogNode* a, const CCatalogNode* b) const
{
    return m_ascending ? isBefore(*a, *b) : isBefore(*b, *a);
}

bool CCatalogNodeComparator::isBefore(const CCatalogNode& a, const CCatalogNode& b) const
{
    if (m_propertyId == kPropertyName) {
        // std::string compares its bytes as unsigned characters.
        return toUpper(a.getNodeName()) < toUpper(b.getNodeName());
    }
    return isKeyBefore(a.getProperty(m_propertyId), b.getProperty(m_propertyId));
}

void CCatalogNodeComparator::sort(std::vector<CCatalogNode*>& nodes) const
{
    if (m_propertyId == kPropertyName) {
        sortByName(nodes);
    } else {
        sortByProperty(nodes);
    }
}

void CCatalogNodeComparator::sortByName(std::vector<CCatalogNode*>& nodes) const
{
    std::vector<std::pair<std::string, CCatalogNode*>> keyed;
    keyed.reserve(nodes.size());
    for (CCatalogNode* node : nodes) {
        keyed.emplace_back(toUpper(node->getNodeName()), node);
    }
    const bool ascending = m_ascending;
    std::sort(keyed.begin(), keyed.end(),
              [ascending](const auto& a, const auto& b) { return ascending ? a.first < b.first : b.first < a.first; });
    for (std::size_t index = 0; index < keyed.size(); ++index) {
        nodes[index] = keyed[index].second;
    }
}

void CCatalogNodeComparator::sortByProperty(std::vector<CCatalogNode*>& nodes) const
{
    std::vector<std::pair<PARI::CParameterRef, CCatalogNode*>> keyed;
    keyed.reserve(nodes.size());
    for (CCatalogNode* node : nodes) {
        keyed.emplace_back(node->getProperty(m_propertyId), node);
    }
    const bool ascending = m_ascending;
    std::sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? isKeyBefore(a.first, b.first) : isKeyBefore(b.first, a.first);
    });
    for (std::size_t index = 0; index < keyed.size(); ++index) {
        nodes[index] = keyed[index].second;
    }
}

}  // namespace PCC
