// Queues a protocol context's outgoing messages and writes their datagrams one at a time under a time-out.
#pragma once

#include "SPDS/CSpdCommunicationChannelSenderStates.h"
#include "SPDS/CSpdSender.h"
#include "oxf/OMProtected.h"
#include "oxf/OMReactive.h"
#include "oxf/OMTimeout.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class OMThread;

namespace SPDS {

class CSpdCommunicationChannelContext;
class CSpdDatagramm;

// started { disconnected (initial), connected, sending { sendingData (initial), disconnecting } }.
// At most one datagram is on the channel; the fragments of one message go
// out back to back, and messages leave in the order they were handed to
// `send`, whatever their channel. A fragment not reported sent within
// `kSendTimeoutMs` closes the channel. Entering `disconnected` opens the
// channel (again).
// The send time-out is one framework time-out kept armed across fragments
// and messages: each fragment sent only moves its deadline, and when the
// time-out expires before the deadline it is armed again for the rest. An
// expiry with no fragment on the channel lets it lapse.
class CSpdCommunicationChannelSender : public OMReactive, public CSpdSender {
public:
    static constexpr std::uint32_t kSendTimeoutMs = 10000;

    // The context then sets itself (`setContext`) and starts the behaviour.
    explicit CSpdCommunicationChannelSender(OMThread* thread);
    // Returns the messages still held to the pool without telling anyone.
    ~CSpdCommunicationChannelSender() override;

    void setContext(CSpdCommunicationChannelContext* context) { m_context = context; }

    // Any thread. Answers 0 when the message was dropped (no free datagram),
    // else 1. The message joins the hand-over list; one `evSPDSend` at a time
    // tells the sender that the list holds messages, so however fast clients
    // hand messages over, they take no room in the thread's event queue: the
    // datagram pool alone bounds them.
    std::int32_t send(std::int32_t channelId, std::string payload, SPDI::IProtokollCB* callback) override;

protected:
    const char* getReactiveName() const override { return "CSpdCommunicationChannelSender"; }

private:
    friend class CSpdCommunicationChannelSender_connected;
    friend class CSpdCommunicationChannelSender_disconnected;
    friend class CSpdCommunicationChannelSender_disconnecting;
    friend class CSpdCommunicationChannelSender_sending;
    friend class CSpdCommunicationChannelSender_sendingData;
    friend class CSpdCommunicationChannelSender_started;

    void openChannel();
    void closeChannel();
    // Moves the handed-over messages into the queue and, when none is
    // current, makes the queue's first one current, at its first fragment.
    // False when there is nothing to send.
    bool startSending();
    // Moves the handed-over messages into the queue, in the order of `send`.
    void takeHandedOver();
    // The handed-over messages fail, in order (the link is down).
    void failHandedOver();
    // Asks the channel to send the current fragment.
    void sendFragment();
    // The current datagram's next fragment; false when its last one went.
    bool buildNextFragment();
    // Completes the current datagram and makes the next queued one current;
    // false when the queue was empty.
    bool completeAndTakeNext();
    // Fails the current datagram, then every queued one in order.
    void failAll();
    // The callback hears `protokollConnectionFailed`; the datagram (taken
    // over) goes back to the pool.
    void failDatagram(CSpdDatagramm* datagram);
    // The callback hears `protokollSent`; the datagram (taken over) goes back to the pool.
    void completeDatagram(CSpdDatagramm* datagram);
    // The fragment just sent must be reported within `kSendTimeoutMs` from
    // now; arms the time-out when none is armed.
    void armSendTimeout();
    // At the expiry of the send time-out with a fragment on the channel: true
    // when its deadline has passed; otherwise the time-out is armed again for the rest.
    bool sendTimeoutPassed();

    std::unique_ptr<CSpdDatagramm> m_current;
    std::deque<std::unique_ptr<CSpdDatagramm>> m_queue;
    CSpdCommunicationChannelContext* m_context{nullptr};
    // Messages handed over by `send` on any thread, for the sender's thread;
    // with it whether an `evSPDSend` is on its way.
    OMProtected m_handOverLock;
    std::deque<std::unique_ptr<CSpdDatagramm>> m_handedOver;
    bool m_handOverNoticed{false};
    OMTimeoutHandle m_sendTimeout{OMNoTimeout};
    std::uint64_t m_sendDeadlineMicros{0};

    CSpdCommunicationChannelSender_started m_started;
    CSpdCommunicationChannelSender_disconnected m_disconnected;
    CSpdCommunicationChannelSender_connected m_connected;
    CSpdCommunicationChannelSender_sending m_sending;
    CSpdCommunicationChannelSender_sendingData m_sendingData;
    CSpdCommunicationChannelSender_disconnecting m_disconnecting;
};

}  // namespace SPDS
