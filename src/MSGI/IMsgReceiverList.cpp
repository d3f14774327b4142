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
    const std::int32_t key = receiver->getPriorityKey();
    const auto position = std::upper_bound(
        m_receivers.begin(), m_receivers.end(), key,
        [](std::int32_t value, const IMsgReceiver* entry) { return value < entry->getPriorityKey(); });
    m_receivers.insert(position, receiver);
}

void IMsgReceiverList::remove(IMsgReceiver* receiver)
{
    const auto found = std::find(m_receivers.begin(), m_receivers.end(), receiver);
    if (found != m_receivers.end()) {
        m_receivers.erase(found);
    }
}

bool IMsgReceiverList::contains(const IMsgReceiver* receiver) const
{
    return std::find(m_receivers.begin(), m_receivers.end(), receiver) != m_receivers.end();
}

bool IMsgReceiverList::deliver(const IMessage& message, IMsgReceiver* target)
{
    bool delivered = false;
    // Indexed: a synchronous handler may add or remove receivers of this
    // channel (the mutex is recursive), which can move the entries.
    for (std::size_t i = 0; i < m_receivers.size(); ++i) {
        IMsgReceiver* receiver = m_receivers[i];
        if (target != nullptr && receiver != target) {
            continue;
        }
        if (receiver->deliver(message)) {
            delivered = true;
        }
        if (target != nullptr) {
            break;
        }
    }
    return delivered;
}

}  // namespace MSGI
