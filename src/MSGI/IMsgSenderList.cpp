/*
 * Keeps a channel's senders as plain pointers in the order of adding, found by a linear search
 * over their addresses; the list owns none of them.
 */
#include "MSGI/IMsgSenderList.h"

#include "TCSI/Assert.h"

#include <algorithm>

namespace MSGI {

void IMsgSenderList::add(IMsgSender* sender)
{
    if (!VXK_CHECK(sender != nullptr, "IMsgSenderList", 31)) {
        return;
    }
    if (std::find(m_senders.begin(), m_senders.end(), sender) == m_senders.end()) {
        m_senders.push_back(sender);
    }
}

void IMsgSenderList::remove(IMsgSender* sender)
{
    const auto found = std::find(m_senders.begin(), m_senders.end(), sender);
    if (found != m_senders.end()) {
        // Erasing closes the gap, so the remaining senders keep their order.
        m_senders.erase(found);
    }
}

bool IMsgSenderList::contains(const IMsgSender* sender) const
{
    return std::find(m_senders.begin(), m_senders.end(), sender) != m_senders.end();
}

}  // namespace MSGI
