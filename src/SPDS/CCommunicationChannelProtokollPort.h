// The monitor tunnel: a byte channel whose bytes travel as messages on channel 89 of the main context.
#pragma once

#include "SPDI/IProtokollCB.h"
#include "IOPI/CCommunicationChannelAbstract.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <deque>

namespace BTI {
class ITypedReader;
}

namespace SPDI {
class IProtokollPort;
}

namespace SPDS {

// Each datagram the monitor context sends is one channel-89 message; each
// receive request of the monitor context is filled from one channel-89
// message (a host sends each inner datagram as one message). The tunnel
// counts as connected as soon as it is opened, whatever the state of the
// host link; losing the host link, or a channel-89 message that failed,
// closes it (the monitor context reports the loss to its ports and opens it
// again). Everything runs on the protocol's thread; the channel lock guards
// the tunnel's state.
class CCommunicationChannelProtokollPort : public IOPI::CCommunicationChannelAbstract, public SPDI::IProtokollCB {
public:
    CCommunicationChannelProtokollPort() = default;
    ~CCommunicationChannelProtokollPort() override;

    // The port of channel 89; set once, before the tunnel is opened.
    void setTunnelPort(SPDI::IProtokollPort* port) { m_tunnelPort = port; }

    // As the callback of channel 89.
    void protokollConnectionFailed() override;
    void protokollError() override;
    void protokollReceived() override;
    void protokollSent() override;

protected:
    void doClose() override;
    bool doOpen() override;
    void doReceive(std::uint8_t* buffer, std::int32_t length) override;
    void doSend(const std::uint8_t* buffer, std::int32_t length) override;

private:
    // Fills the pending receive from the channel-89 message being consumed
    // (fetching the next one when there is none). A message that cannot fill
    // the whole request ends it early: the request completes with what there
    // was, and the next request starts on the next message.
    void fillRequest();

    std::deque<std::int32_t> m_sentLengths;
    std::int32_t m_requestedLength{0};
    MMU::CRcPtr<BTI::ITypedReader> m_currentMessage;
    std::uint8_t* m_pendingBuffer{nullptr};
    SPDI::IProtokollPort* m_tunnelPort{nullptr};
};

}  // namespace SPDS
