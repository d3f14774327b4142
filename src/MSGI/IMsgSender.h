// The base of every nested sender class: sends messages on its channel.
#pragma once

#include <cstdint>

class OMThread;

namespace MSGI {

class IMessage;
class IMsgChannel;
class IMsgReceiver;

// A component that sends a message class derives from the class's nested
// sender; the sender is entered in its channel for its lifetime.
class IMsgSender {
public:
    // Asserts on a null channel.
    explicit IMsgSender(IMsgChannel* channel);
    virtual ~IMsgSender();

    IMsgSender(const IMsgSender&) = delete;
    IMsgSender& operator=(const IMsgSender&) = delete;

    // Sends `message` (created with count 0; it is gone after the last
    // receiver when nobody keeps it) to every receiver of the channel, or to
    // `target` only. Answers the message's sequence number; `delivered`, when
    // given, tells whether any receiver took it. Inside an open
    // `COutsideSendScope` a message the door refuses is released unsent:
    // 0, not delivered.
    std::uint32_t send(IMessage* message, IMsgReceiver* target = nullptr, bool* delivered = nullptr);

    IMsgChannel* getSenderChannel() const { return m_channel; }

    // The name of the sending object in trace lines. Null (the default)
    // names it by its owner: the component whose thread constructed it.
    virtual const char* getClassName() const { return nullptr; }
    // The framework thread that constructed this sender (null when none did).
    const OMThread* getOwnerThread() const { return m_ownerThread; }

private:
    IMsgChannel* m_channel{nullptr};
    const OMThread* m_ownerThread{nullptr};
};

}  // namespace MSGI
