#include "MSGI/IMsgChannel.h"

#include "MSGI/CLockOrderTrace.h"
#include "MSGI/CMsgPreStartQueue.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgReceiver.h"
#include "MSGI/MessageDelivery.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/Assert.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace MSGI {

namespace {

constexpr std::int32_t kChannelDefaultLevel = TCSI::kWarning;

// Tells the lock-order trace that this thread holds the channel's lock for a
// send, for as long as it exists.
class CHeldForSend {
public:
    explicit CHeldForSend(const IMsgChannel& channel) : m_channel(channel) { CLockOrderTrace::enter(m_channel); }
    ~CHeldForSend() { CLockOrderTrace::leave(m_channel); }
    CHeldForSend(const CHeldForSend&) = delete;
    CHeldForSend& operator=(const CHeldForSend&) = delete;

private:
    const IMsgChannel& m_channel;
};

// Every channel that exists, so that a reset reaches the last messages they
// keep. Made by the first channel, so it outlives them all.
struct SChannels {
    std::mutex mutex;
    std::vector<IMsgChannel*> list;
};

SChannels& channels()
{
    static SChannels all;
    return all;
}

}  // namespace

IMsgChannel::IMsgChannel(const char* name)
    : m_name(name), m_traceChannel(name != nullptr ? name : "???", kChannelDefaultLevel)
{
    VXK_CHECK(name != nullptr, "IMsgChannel", 37);
    SChannels& all = channels();
    std::lock_guard<std::mutex> guard(all.mutex);
    all.list.push_back(this);
}

IMsgChannel::~IMsgChannel()
{
    {
        SChannels& all = channels();
        std::lock_guard<std::mutex> guard(all.mutex);
        all.list.erase(std::remove(all.list.begin(), all.list.end(), this), all.list.end());
    }
    CLockOrderTrace::forget(*this);
}

bool IMsgChannel::send(IMessage& message, IMsgReceiver* target)
{
    return send(message, target, false);
}

bool IMsgChannel::send(IMessage& message, IMsgReceiver* target, bool deliverNow)
{
    // Held until the end of the send: without it a message nobody takes
    // would be gone before the no-receiver line could name it.
    const CMsgRef hold(&message);
    if (deliverNow) {
        // A message queued before delivery started goes out once more now;
        // the sender that queued it may be gone (a host's injection), and its
        // send line must not name a deleted object. A sender leaves the list
        // under this lock before it is destroyed.
        BTI::CMutexGuard guard(m_mutex);
        if (!m_senders.contains(message.getSender())) {
            message.markSenderGone();
        }
        message.setSendChannel(this);
    } else {
        message.setSendChannel(this);
    }
    bool delivered = false;
    if (deliverNow || isMessageDeliveryStarted()) {
        BTI::CMutexGuard guard(m_mutex);
        const CHeldForSend held(*this);
        keepIfLast(message);
        delivered = message.deliver(m_receivers, target);
        if (!delivered && m_traceChannel.isEnabled(TCSI::kInfo)) {
            TCSI::openTraceLine(m_traceChannel, TCSI::kInfo, TCSI::kIn)
                ->writeULong(message.getSequenceNumber())
                .writeText(" No receiver!");
        }
    } else {
        {
            BTI::CMutexGuard guard(m_mutex);
            keepIfLast(message);
            delivered = m_receivers.size() != 0;
        }
        CMsgPreStartQueue::getInstance().enqueue(message, target);
    }
    return delivered;
}

void IMsgChannel::keepIfLast(const IMessage& message)
{
    if (message.keepsLastMessage()) {
        m_lastMessage = CMsgRef(&message);
    }
}

void IMsgChannel::addReceiver(IMsgReceiver* receiver)
{
    BTI::CMutexGuard guard(m_mutex);
    m_receivers.add(receiver);
}

void IMsgChannel::removeReceiver(IMsgReceiver* receiver)
{
    BTI::CMutexGuard guard(m_mutex);
    m_receivers.remove(receiver);
}

void IMsgChannel::addSender(IMsgSender* sender)
{
    BTI::CMutexGuard guard(m_mutex);
    m_senders.add(sender);
}

void IMsgChannel::removeSender(IMsgSender* sender)
{
    BTI::CMutexGuard guard(m_mutex);
    m_senders.remove(sender);
}

std::size_t IMsgChannel::getReceiverCount()
{
    BTI::CMutexGuard guard(m_mutex);
    return m_receivers.size();
}

std::vector<OMThread*> IMsgChannel::getQueueThreads(IMsgReceiver* target)
{
    std::vector<OMThread*> threads;
    const auto note = [&threads](const IMsgReceiver& receiver) {
        OMThread* thread = receiver.isSynchronous() ? nullptr : receiver.getThreadPart().getDeliveryThread();
        if (thread != nullptr && std::find(threads.begin(), threads.end(), thread) == threads.end()) {
            threads.push_back(thread);
        }
    };
    if (target != nullptr) {
        note(*target);
        return threads;
    }
    BTI::CMutexGuard guard(m_mutex);
    m_receivers.forEach(note);
    return threads;
}

std::size_t IMsgChannel::getSenderCount()
{
    BTI::CMutexGuard guard(m_mutex);
    return m_senders.size();
}

CMsgRef IMsgChannel::getLastMessage()
{
    BTI::CMutexGuard guard(m_mutex);
    return m_lastMessage;
}

void IMsgChannel::forgetLastMessages()
{
    // Channels are statics of their message classes and go only at exit; the
    // list's lock is not held while a channel's is taken, since a first send
    // of a class may make its channel while another channel's lock is held.
    std::vector<IMsgChannel*> list;
    {
        SChannels& all = channels();
        std::lock_guard<std::mutex> guard(all.mutex);
        list = all.list;
    }
    for (IMsgChannel* channel : list) {
        CMsgRef last;
        {
            BTI::CMutexGuard guard(channel->m_mutex);
            last = std::move(channel->m_lastMessage);
        }
    }
}

}  // namespace MSGI
