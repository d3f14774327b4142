/*
 * Keeps one receiver list per item id and performs every lookup, change and delivery under the
 * same mutex. Both delivery methods go through withList, which finds the list and runs the given
 * step on it. Lists are never erased, so a list being walked stays in place when a handler enters
 * a receiver under a new id.
 */
#include "PFEI/CItemReceiverLists.h"

namespace PFEI {

void CItemReceiverLists::enter(const std::string& itemId, MSGI::IMsgReceiver* receiver, bool add)
{
    if (receiver == nullptr) {
        return;
    }
    BTI::CMutexGuard guard(m_mutex);
    auto found = m_lists.find(itemId);
    if (found == m_lists.end()) {
        // Removing from an unknown id must not create a list, because hasList would then report an
        // id nobody was entered under.
        if (!add) {
            return;
        }
        found = m_lists.emplace(itemId, std::make_unique<MSGI::IMsgReceiverList>()).first;
    }
    if (add) {
        found->second->add(receiver);
    } else {
        found->second->remove(receiver);
    }
}

void CItemReceiverLists::removeEverywhere(MSGI::IMsgReceiver* receiver)
{
    BTI::CMutexGuard guard(m_mutex);
    // A receiver may be under several ids, so all lists are searched; emptied ones stay and
    // hasList remains true for them.
    for (auto& entry : m_lists) {
        entry.second->remove(receiver);
    }
}

bool CItemReceiverLists::contains(const std::string& itemId, const MSGI::IMsgReceiver* receiver)
{
    BTI::CMutexGuard guard(m_mutex);
    auto found = m_lists.find(itemId);
    return found != m_lists.end() && found->second->contains(receiver);
}

bool CItemReceiverLists::hasList(const std::string& itemId)
{
    BTI::CMutexGuard guard(m_mutex);
    return m_lists.find(itemId) != m_lists.end();
}

template <class Deliver> bool CItemReceiverLists::withList(const std::string& itemId, Deliver deliver)
{
    BTI::CMutexGuard guard(m_mutex);
    auto found = m_lists.find(itemId);
    return found != m_lists.end() && deliver(*found->second);
}

bool CItemReceiverLists::deliver(const std::string& itemId, const MSGI::IMessage& message, MSGI::IMsgReceiver* target)
{
    return withList(itemId, [&](MSGI::IMsgReceiverList& list) { return list.deliver(message, target); });
}

bool CItemReceiverLists::deliverToSynchronous(const std::string& itemId, const MSGI::IMessage& message)
{
    return withList(itemId, [&](MSGI::IMsgReceiverList& list) { return list.deliverToSynchronous(message); });
}

}  // namespace PFEI
