// The port of one registered host-link channel: puts received datagrams together and queues whole messages.
#pragma once

#include "SPDI/IProtokollPort.h"
#include "oxf/OMProtected.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace SPDS {

class CSpdReader;
class CSpdSender;

// The receiver hands in datagrams on the protocol's thread; the client takes
// messages out and creates writers on its own thread. The lock guards the
// message being put together and the queue; callbacks are called outside it.
class CProtokollPort : public SPDI::IProtokollPort {
public:
    CProtokollPort(std::uint8_t channelId, SPDI::IProtokollCB* callback, CSpdSender* sender);
    ~CProtokollPort() override;

    void receive(MMU::CRcPtr<BTI::ITypedReader>& reader) override;
    void createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer) override;

    // At most this many complete messages, of at most this many bytes
    // together, wait for the client; beyond that the oldest are dropped.
    static constexpr std::size_t kMaxQueuedMessages = 1024;
    static constexpr std::size_t kMaxQueuedBytes = 4U * 1024U * 1024U;

    // One datagram's payload: appended to the message being put together
    // (or starting one); with `last` the message is complete, queued, and the
    // callback hears `protokollReceived`. When the queue is full its oldest
    // messages are dropped, with an Error line at the first drop since the
    // client last took a message (and at every 1024th drop after it). A message that
    // would grow beyond the largest accepted size is discarded with an Error
    // line, and so is the rest of it up to its last datagram.
    void deliverFragment(bool last, std::string bytes);
    // The link was lost: the message being put together is discarded (its
    // remaining datagrams will never come), so are the complete messages
    // nobody took yet (the departed host's requests), and the callback
    // hears `protokollError`.
    void connectionLost();

    // Complete messages waiting.
    std::size_t getQueuedCount();
    // Whether the next message would drop the oldest one: the link reads no
    // more from the host until the client has taken some.
    bool isFull();

private:
    // Forgets the pieces of the message being put together; under the lock.
    void dropAssembly();
    // Drops the oldest messages until `incoming` more bytes fit; under the lock.
    void makeRoomFor(std::size_t incoming);

    OMProtected m_lock;
    // The pieces of the message being put together, joined into its reader
    // once, when the last one arrives: a long message is then copied once,
    // into a block of its final size, rather than into ever larger ones.
    std::vector<std::string> m_assembly;
    std::size_t m_assembledSize{0};
    std::deque<std::unique_ptr<CSpdReader>> m_received;
    std::size_t m_queuedBytes{0};
    // Messages dropped since the client last took one.
    std::uint64_t m_dropped{0};
    CSpdSender* m_sender{nullptr};
    // Datagrams of an oversized message are dropped up to its last one.
    bool m_discarding{false};
};

}  // namespace SPDS
