/*
 * Holds a counted reference to each sent message under one mutex, so that a message stays valid
 * while it may still be withdrawn.
 */
#include "MSGI/CSentMessages.h"

#include "MSGI/IMessage.h"

#include <algorithm>

namespace MSGI {

void CSentMessages::keep(const IMessage& message)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    dropReceived();
    if (m_messages.size() >= kMostKept) {
        m_messages.erase(m_messages.begin());
    }
    m_messages.emplace_back(&message);
}

void CSentMessages::withdrawAll()
{
    std::vector<CMsgRef> messages;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        messages.swap(m_messages);
    }
    // Runs after the lock is released, so withdrawing does not hold up other threads' keep.
    for (const CMsgRef& message : messages) {
        message->withdraw();
    }
}

void CSentMessages::forget()
{
    // Declared before the guard, so the references are released only after the mutex is unlocked.
    std::vector<CMsgRef> messages;
    std::lock_guard<std::mutex> guard(m_mutex);
    messages.swap(m_messages);
}

std::size_t CSentMessages::size() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_messages.size();
}

void CSentMessages::dropReceived()
{
    m_messages.erase(std::remove_if(m_messages.begin(), m_messages.end(),
                                    [](const CMsgRef& message) { return message->getRefCount() <= 1; }),
                     m_messages.end());
}

}  // namespace MSGI
