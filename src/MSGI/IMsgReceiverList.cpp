#include "MSGI/IMsgReceiverList.h"

#include "MSGI/IMsgReceiver.h"
#include "TCSI/Assert.h"

#include <algorithm>

namespace MSGI {

void IMsgReceiverList::add(IMsgReceiver* receiver)
{
    if (!VXK_CHECK(receiver != nullptr, "IMsgReceiverList", 44) || contains(receiver)) {
        return;
    }
    if (m_receivers.capacity() < kInitialRoom) {
        m_receivers.reserve(kInitialRoom);
    }
    // After every receiver of the same key: equal keys stay in the order of adding.
    const std::int32_t key = receiver->getListKey();
    const auto position =
        std::upper_bound(m_receivers.begin(), m_receivers.end(), key,
                         [](std::int32_t value, const IMsgReceiver* entry) { return value < entry->getListKey(); });
    const auto index = static_cast<std::size_t>(position - m_receivers.begin());
    m_receivers.insert(position, receiver);
    // Inserted before a walk's next place: the walk's receivers moved one
    // on. A receiver inserted there or later is served by the walk.
    for (SCursor* cursor = m_cursors; cursor != nullptr; cursor = cursor->outer) {
        if (index < cursor->next) {
            ++cursor->next;
        }
    }
}

void IMsgReceiverList::remove(IMsgReceiver* receiver)
{
    const auto found = std::find(m_receivers.begin(), m_receivers.end(), receiver);
    if (found == m_receivers.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(found - m_receivers.begin());
    m_receivers.erase(found);
    // Removed before a walk's next place (also the receiver being served):
    // the walk's next receiver moved one back.
    for (SCursor* cursor = m_cursors; cursor != nullptr; cursor = cursor->outer) {
        if (index < cursor->next) {
            --cursor->next;
        }
    }
}

bool IMsgReceiverList::contains(const IMsgReceiver* receiver) const
{
    return std::find(m_receivers.begin(), m_receivers.end(), receiver) != m_receivers.end();
}

template <class Pick> bool IMsgReceiverList::deliverWhere(const IMessage& message, Pick pick, bool firstOnly)
{
    bool delivered = false;
    SCursor cursor{0, m_cursors};
    m_cursors = &cursor;
    while (cursor.next < m_receivers.size()) {
        IMsgReceiver* receiver = m_receivers[cursor.next++];
        if (!pick(*receiver)) {
            continue;
        }
        if (receiver->deliver(message)) {
            delivered = true;
        }
        if (firstOnly) {
            break;
        }
    }
    m_cursors = cursor.outer;
    return delivered;
}

bool IMsgReceiverList::deliverToSynchronous(const IMessage& message)
{
    return deliverWhere(
        message, [](const IMsgReceiver& receiver) { return receiver.isSynchronous(); }, false);
}

bool IMsgReceiverList::deliver(const IMessage& message, IMsgReceiver* target)
{
    if (target == nullptr) {
        return deliverWhere(
            message, [](const IMsgReceiver&) { return true; }, false);
    }
    return deliverWhere(
        message, [target](const IMsgReceiver& receiver) { return &receiver == target; }, true);
}

}  // namespace MSGI
