#include "MSGI/CMsgPreStartQueue.h"

#include "MSGI/IMessage.h"
#include "MSGI/IMsgChannel.h"

#include <utility>

namespace MSGI {

CMsgPreStartQueue& CMsgPreStartQueue::getInstance()
{
    static CMsgPreStartQueue queue;
    return queue;
}

void CMsgPreStartQueue::enqueue(IMessage& message, IMsgReceiver* target)
{
    BTI::CMutexGuard guard(m_mutex);
    if (m_queueing) {
        m_entries.push_back(SEntry{CMsgRef(&message), target});
        return;
    }
    // Delivery was switched on between the channel's check and this point.
    sendQueued(SEntry{CMsgRef(&message), target});
}

void CMsgPreStartQueue::start()
{
    {
        BTI::CMutexGuard guard(m_mutex);
        // Taken out first: a receiver's synchronous handler may send again,
        // which must not append to the vector being walked.
        std::vector<SEntry> entries = std::move(m_entries);
        m_entries.clear();
        for (const SEntry& entry : entries) {
            sendQueued(entry);
        }
        m_queueing = false;
        // Anything queued by the handlers above goes out too, still in order.
        while (!m_entries.empty()) {
            std::vector<SEntry> later = std::move(m_entries);
            m_entries.clear();
            for (const SEntry& entry : later) {
                sendQueued(entry);
            }
        }
    }
    m_started.store(true, std::memory_order_release);
}

void CMsgPreStartQueue::reset()
{
    std::vector<SEntry> dropped;
    {
        BTI::CMutexGuard guard(m_mutex);
        dropped = std::move(m_entries);
        m_entries.clear();
        m_queueing = true;
        m_started.store(false, std::memory_order_release);
    }
}

std::size_t CMsgPreStartQueue::getQueuedCount()
{
    BTI::CMutexGuard guard(m_mutex);
    return m_entries.size();
}

void CMsgPreStartQueue::sendQueued(const SEntry& entry)
{
    IMessage& message = const_cast<IMessage&>(*entry.message);
    IMsgChannel* channel = message.getSendChannel();
    if (channel != nullptr) {
        channel->send(message, entry.target, true);
    }
}

}  // namespace MSGI
