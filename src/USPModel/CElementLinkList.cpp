#include "USPModel/CElementLinkList.h"

#include "USPModel/IOperand.h"
#include "USPModel/OperationKinds.h"
#include "PARI/CParamIdKeySet.h"

#include <algorithm>
#include <utility>

namespace USP {

void CElementLinkList::add(std::int32_t id, COperandRef operand)
{
    if (!operand || operand->getOperationKind() != kOpControlLink) {
        return;
    }
    remove(id);
    m_links.push_back(SLink{id, std::move(operand)});
}

bool CElementLinkList::remove(std::int32_t id)
{
    const auto end = std::remove_if(m_links.begin(), m_links.end(), [id](const SLink& link) { return link.id == id; });
    const bool removed = end != m_links.end();
    m_links.erase(end, m_links.end());
    return removed;
}

COperandRef CElementLinkList::find(std::int32_t id) const
{
    for (const SLink& link : m_links) {
        if (link.id == id) {
            return link.operand;
        }
    }
    return {};
}

bool CElementLinkList::contains(std::int32_t id) const
{
    return std::any_of(m_links.begin(), m_links.end(), [id](const SLink& link) { return link.id == id; });
}

void CElementLinkList::collectIds(PARI::CParamIdKeySet& ids) const
{
    for (const SLink& link : m_links) {
        ids.insert(link.id);
    }
}

}  // namespace USP
