// Channel 5 of the message forwarder: the host subscribes to message classes by name and gets every message of them as XML.
#pragma once

#include "MGC/CForwarderChannel.h"
#include "MGC/MGCEvents.h"

#include "oxf/OMTimeout.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace MGC {

// A request is a "CMessageReceiver" object ("Register", "MessageName"): true
// subscribes (once per class), false silences the class until it is
// subscribed again. Subscriptions outlive a lost link. Lives on the
// forwarder's thread; the protocol callbacks only post events.
//
// A subscribed message is copied as its text on the sending thread (the
// per-class receivers are synchronous), so the forwarder never holds a
// message of the machine's pools while the host link is busy. The texts wait
// in a bounded outbox and go out a few at a time, the next once the link
// reports one sent (or, after a link that reports nothing for
// `kSendProgressMs`, as lost). A host that reads more slowly than the
// machine sends loses the copies the outbox has no room for, with one
// Warning until the outbox is empty again. While no host is connected the
// copies are dropped.
class CMessageReceiver
    : public CForwarderChannel<5, evMGCReceiverSerialProtokollConnectionFailedId,
                               evMGCReceiverSerialProtokollReceivedId, evMGCReceiverSerialProtokollSentId> {
public:
    class CReceiver;

    explicit CMessageReceiver(OMThread* thread);
    ~CMessageReceiver() override;

    const char* getClassName() const override { return "CMessageReceiver"; }
    void describe(SERI::ISerContext& context) override;

    static constexpr std::size_t kOutboxTexts = 256;
    static constexpr std::size_t kOutboxBytes = 1024 * 1024;
    static constexpr std::int32_t kTextsInFlight = 4;
    static constexpr std::uint32_t kSendProgressMs = 2000;

    // One request text.
    void serveRequest(const std::string& text);
    // Any thread (the sender of a subscribed message): the text of one
    // message of `className` into the outbox.
    void forward(const std::string& className, std::string text);
    // The forwarder's thread: sends what waits while few texts are on their way.
    void sendWaiting();

    void protokollConnectionFailed() override;
    void protokollError() override;
    void protokollSent() override;

    // The class is subscribed and receiving.
    bool isForwarding(const std::string& className) const;
    std::size_t getSubscriptionCount() const { return m_subscriptions.size(); }

protected:
    const char* getReactiveName() const override { return "CMessageReceiver"; }
    void onRequest(const std::string& text) override { serveRequest(text); }
    bool handleOwnEvent(const OMEvent& event) override;

private:
    // One text on its way ended (sent or failed).
    void settleOne();

    std::string m_messageName;
    bool m_register{false};
    std::map<std::string, std::unique_ptr<CReceiver>> m_subscriptions;

    std::mutex m_outboxLock;
    std::deque<std::string> m_outbox;
    std::size_t m_outboxBytes{0};
    std::size_t m_dropped{0};
    std::atomic<bool> m_forwardPending{false};
    std::atomic<std::int32_t> m_inFlight{0};
    OMTimeoutHandle m_progressTimeout{OMNoTimeout};
};

using CMessageReceiver_initialized = CMessageReceiver::CInitialized;

}  // namespace MGC
