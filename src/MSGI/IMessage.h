// The base of every typed message: counted, numbered, serialisable, delivered through its class's channel.
#pragma once

#include "MSGI/evMSGIReceive.h"
#include "SERI/IComplexType.h"

#include <atomic>
#include <cstdint>

class OMThread;

namespace TCSI {
class CTraceChannel;
}

namespace MSGI {

class IMsgChannel;
class IMsgReceiver;
class IMsgReceiverList;
class IMsgSender;

// One message object serves every receiver of one send; receivers see it as
// const. The creator hands it out with count 0; every holder (a send in
// progress, a posted delivery, the channel's last-message slot, the pre-start
// queue, a receiver keeping it through `CMsgRef`) adds a reference, and the
// last release destroys it, which gives a pooled block back to its class's
// pool. A message therefore must be created with `new` (the class pool) or
// by its class's creator, never on the stack.
class IMessage : public SERI::IComplexType {
public:
    // Takes the next sequence number of the process (the first message is 1).
    IMessage();
    // Asserts when references are still held.
    ~IMessage() override;

    IMessage(const IMessage&) = delete;
    IMessage& operator=(const IMessage&) = delete;

    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Calls the receiver's typed handler (`onMsg...`) with this message. Only
    // receivers of the class's own channel are ever handed in.
    virtual void accept(IMsgReceiver& receiver) const = 0;
    // The class's static channel.
    virtual IMsgChannel* getChannel() const = 0;
    // Hands the message to the candidates of `receivers` (all, or only
    // `target`); true when any took it. Classes that record the value they
    // carry override it and then call this default.
    virtual bool deliver(IMsgReceiverList& receivers, IMsgReceiver* target) const;
    // The receive line (after `receiver` processed the message).
    virtual void traceReceive(const TCSI::CTraceChannel& traceChannel, const IMsgReceiver& receiver) const;
    // The send line; classes with a line of their own override it.
    virtual void traceSend(const TCSI::CTraceChannel& traceChannel) const;
    // True: the channel keeps the last message sent (`IMsgReceiver::getLastMessage`).
    virtual bool keepsLastMessage() const { return false; }
    // Classes that are dropped when their pool has no free block answer false
    // here and their pool's free count in `getFreePoolBlocks`.
    virtual bool isDeliveredWhenPoolEmpty() const { return true; }
    virtual std::uint32_t getFreePoolBlocks() const { return 1; }
    // Called on the receiving thread before a receiver reads the message. A
    // class whose sender may still change a sent message (merged pointer
    // moves) closes it against changes here; the others need nothing.
    virtual void beginReading() const {}

    void addRef() const;
    // Destroys the message when the count reaches 0.
    void release() const;
    // Only a snapshot: another thread may take or give back a reference at once.
    std::int32_t getRefCount() const { return std::atomic_ref<std::int32_t>(m_refCount).load(); }

    // On the receiving thread: `beginReading`, the receiver's `receive`, then
    // the receive line when the channel traces at Info.
    void process(IMsgReceiver& receiver) const;
    // Microseconds since the last send.
    std::int32_t getAge() const;

    std::uint32_t getSequenceNumber() const { return m_sequenceNumber; }
    // The channel and sender of the last send (null before the first).
    IMsgChannel* getSendChannel() const { return m_sendChannel; }
    const IMsgSender* getSender() const { return m_sender; }
    // The sender for naming it in trace lines: null once the sender is gone
    // (the identity above stays, so delivery still tells senders apart).
    const IMsgSender* getLiveSender() const { return m_senderGone ? nullptr : m_sender; }
    // The thread that owned the sender at the last send: unlike the sender,
    // which may be gone by the time a queued message is received, it can be
    // kept to tell requesters apart.
    const OMThread* getSenderThread() const { return m_senderThread; }
    // The sender takes the message back (outside work ended from outside):
    // a delivery not made yet is not made. Any thread; a new send clears it.
    void withdraw() const { m_withdrawn.store(true); }
    bool isWithdrawn() const { return m_withdrawn.load(); }
    // False for a message made on the heap by the not-pooled factory.
    bool isPooled() const { return m_pooled; }
    void setPooled(bool pooled) { m_pooled = pooled; }

private:
    friend class IMsgChannel;
    friend class IMsgSender;
    friend class IMsgReceiverThread;

    // The event that delivers this message to `receiver` on its thread: the
    // message's own delivery slot when it is free, else a pooled event.
    OMEvent* makeDeliveryEvent(IMsgReceiver& receiver) const;

    // Starts a send on `channel`: the time stamp and, at Info, the send line.
    void setSendChannel(IMsgChannel* channel);
    void setSender(const IMsgSender* sender);
    // A message queued before delivery started is sent again at the start,
    // when the sender that queued it may be deleted.
    void markSenderGone() { m_senderGone = true; }

    bool m_pooled{true};
    IMsgChannel* m_sendChannel{nullptr};
    const IMsgSender* m_sender{nullptr};
    bool m_senderGone{false};
    mutable std::atomic<bool> m_withdrawn{false};
    const OMThread* m_senderThread{nullptr};
    std::uint16_t m_objectId{0};
    mutable std::int32_t m_refCount{0};
    std::uint64_t m_sendTime{0};
    std::uint32_t m_sequenceNumber{0};
    mutable CMsgDeliverySlot m_deliverySlot;
};

}  // namespace MSGI
