// The base of every nested receiver class: registered on its channel, takes messages on its thread.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/IMsgReceiverThread.h"

namespace MSGI {

class IMessage;
class IMsgChannel;
class IMsgSender;

// Entered in its channel's receiver list from construction to destruction,
// except while detached. A receiver without a channel (the timer receiver)
// is reached only by posts aimed at it.
class IMsgReceiver : public virtual IMsgReceiverThread {
public:
    explicit IMsgReceiver(IMsgChannel* channel);
    ~IMsgReceiver() override;

    // The generated receivers hand the message to its class's `accept`,
    // which calls their typed handler.
    virtual void receive(const IMessage& message) = 0;

    // Takes `message` from a send: nothing when it comes from the paired
    // sender; at once on the sending thread when synchronous; otherwise
    // posted to the receiver's thread. True when the receiver took it.
    bool deliver(const IMessage& message);
    // Posts `message` to this receiver's thread without reaching the thread
    // part through the object's vtable pointers: the timer's tick thread
    // posts while the receiver's own thread may be destroying the object
    // (its destructor stops the timer only after the derived parts are gone
    // and the vtable pointers are being rewritten).
    bool postToOwnThread(const IMessage& message) { return m_threadPart->post(message, *this); }
    // The thread part, reached without the vtable pointers: what other
    // threads read of a receiver that may still be under construction or
    // being destroyed on its own thread.
    const IMsgReceiverThread& getThreadPart() const { return *m_threadPart; }

    // Back into the channel's list / out of it until attached again; nothing
    // for a receiver without a channel.
    void attach();
    void detach();
    bool isAttached() const { return m_attached; }

    // Messages sent by `sender` are not delivered to this receiver.
    void setPairedSender(const IMsgSender* sender) { m_pairedSender = sender; }
    const IMsgSender* getPairedSender() const { return m_pairedSender; }
    // A synchronous receiver runs its handler on the sending thread, inside
    // the send (and under the channel's mutex).
    void setSynchronous(bool synchronous) { m_synchronous = synchronous; }
    bool isSynchronous() const { return m_synchronous; }
    // A deferrable receiver only shows what it receives: its thread need not
    // be woken for a delivery at once (`OMEvent::isDeferrable`).
    void setDeferrable(bool deferrable) { m_deferrable = deferrable; }
    bool isDeferrable() const { return m_deferrable; }

    // The channel's last message (classes that keep it), or empty.
    CMsgRef getLastMessage() const;
    IMsgChannel* getChannel() const { return m_channel; }
    // `getPriorityKey`, read by the channel's list without going through the
    // thread part (see `m_listKey`).
    std::int32_t getListKey() const { return m_listKey; }

private:
    const IMsgSender* m_pairedSender{nullptr};
    bool m_synchronous{false};
    bool m_deferrable{false};
    bool m_attached{false};
    IMsgChannel* m_channel{nullptr};
    // The receiver is entered in its channel while the constructors of the
    // class that derives it still run; they rewrite the object's vtable
    // pointers, which reaching the virtual thread part reads. So what other
    // threads need of that part is taken here before the entry: the list's
    // sort key and the part itself.
    IMsgReceiverThread* m_threadPart{nullptr};
    std::int32_t m_listKey{kUnknownPriority};
    // Sending threads read the fields above for every message; this keeps
    // the receiver's own state, written on its thread, off their cache line.
    [[maybe_unused]] char m_sendersLineEnd[64]{};
};

}  // namespace MSGI
