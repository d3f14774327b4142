// The one channel of a message class: its receivers and senders, its last message and its trace channel.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/IMsgReceiverList.h"
#include "MSGI/IMsgSenderList.h"
#include "BTI/CMutex.h"
#include "TCSI/CTraceChannel.h"

#include <cstddef>
#include <vector>

class OMThread;

namespace MSGI {

class IMessage;
class IMsgReceiver;
class IMsgSender;

// One static object per message class, named with the class-name string
// (static text, not copied), which is also the name of the channel's trace
// channel (default level Warning; at Info every send and receive is traced).
//
// The recursive mutex guards the lists and the last message and is held for
// the whole delivery loop of a send, so a synchronous receiver's handler runs
// under it and may itself send, also on this channel. A send on another
// channel from there takes that channel's lock inside this one; the
// lock-order trace (`CLockOrderTrace`) reports when two channels are taken
// in both orders, which can deadlock two threads.
class IMsgChannel {
public:
    // Asserts on a null name.
    explicit IMsgChannel(const char* name);
    ~IMsgChannel();

    IMsgChannel(const IMsgChannel&) = delete;
    IMsgChannel& operator=(const IMsgChannel&) = delete;

    // Publishes `message` to the receivers (only to `target` when one is
    // given); true when any took it. Before delivery has started the message
    // waits in the pre-start queue and the answer is whether receivers exist.
    // Called by `IMsgSender::send`.
    bool send(IMessage& message, IMsgReceiver* target);

    void addReceiver(IMsgReceiver* receiver);
    void removeReceiver(IMsgReceiver* receiver);
    void addSender(IMsgSender* sender);
    void removeSender(IMsgSender* sender);
    std::size_t getReceiverCount();
    // The threads a send would queue a delivery to: those of the attached
    // receivers that are not synchronous (only `target`'s when given), once each.
    std::vector<OMThread*> getQueueThreads(IMsgReceiver* target);
    std::size_t getSenderCount();
    // The last message sent, for classes that keep it; empty otherwise.
    CMsgRef getLastMessage();
    // Lets go of the last message of every channel, as at program start
    // (`resetMessageDelivery`).
    static void forgetLastMessages();

    const char* getName() const { return m_name; }
    const TCSI::CTraceChannel& getTraceChannel() const { return m_traceChannel; }
    TCSI::CTraceChannel& getTraceChannel() { return m_traceChannel; }

private:
    friend class CMsgPreStartQueue;

    // `deliverNow`: the pre-start queue hands its messages back once delivery
    // has started.
    bool send(IMessage& message, IMsgReceiver* target, bool deliverNow);
    void keepIfLast(const IMessage& message);

    CMsgRef m_lastMessage;
    BTI::CMutex m_mutex;
    const char* m_name{nullptr};
    IMsgReceiverList m_receivers;
    IMsgSenderList m_senders;
    TCSI::CTraceChannel m_traceChannel;
};

}  // namespace MSGI
