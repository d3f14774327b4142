// The port of one registered host-link channel: puts received datagrams together and queues whole messages.
#pragma once

#include "SPDI/IProtokollPort.h"
#include "oxf/OMProtected.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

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

    // One datagram's payload: appended to the message being put together
    // (or starting one); with `last` the message is complete, queued, and the
    // callback hears `protokollReceived`. A message that
    // would grow beyond the largest accepted size is discarded with an Error
    // line, and so is the rest of it up to its last datagram.
    void deliverFragment(bool last, const std::string& bytes);
    // The link was lost: the message being put together is discarded (its
    // remaining datagrams will never come) and the callback hears
    // `protokollError`.
    void connectionLost();

    // Complete messages waiting.
    std::size_t getQueuedCount();

private:
    OMProtected m_lock;
    std::unique_ptr<CSpdReader> m_assembly;
    std::deque<std::unique_ptr<CSpdReader>> m_received;
    CSpdSender* m_sender{nullptr};
    // Datagrams of an oversized message are dropped up to its last one.
    bool m_discarding{false};
};

}  // namespace SPDS
