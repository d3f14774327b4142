// Reads datagrams from a protocol context's byte channel and hands each to the port of its channel id.
#pragma once

#include "SPDS/CSpdCommunicationChannelReceiverStates.h"
#include "SPDS/CSpdReceiver.h"
#include "SPDI/SpdChannelIds.h"
#include "TCSI/COutsideDoor.h"
#include "oxf/OMReactive.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class OMThread;

namespace SPDS {

class CSpdCommunicationChannelContext;

// started { disconnected (initial), connected { receiveHeader (initial), receiveData, waitingForRoom } }.
// While connected it has one receive request on the channel: the 7 header
// bytes, then the payload they announce. Runs on the context's thread and is
// driven by the context's triggered operations.
//
// Every message a host sends may be answered, and an answer that finds no
// datagram free is lost. So the receiver reads the next datagram only while
// the datagram pool keeps `kAnswerReserve` blocks free beyond one for every
// message that waits at a port of its context, while no port is full (a
// service that has not started yet takes nothing: the host's requests wait
// for it rather than push out the oldest), and once the machine's messages
// are delivered (the work of a request sent before would reach the queues
// at once with the start's own); otherwise it waits in
// `waitingForRoom`, looking again every `kRoomPollMs`, and the channel reads
// nothing: the host's writes block until its answers have gone out.
class CSpdCommunicationChannelReceiver : public OMReactive, public CSpdReceiver {
public:
    static constexpr std::uint32_t kAnswerReserve = 512;
    static constexpr std::uint32_t kRoomPollMs = 10;

    // The context then sets itself (`setContext`) and starts the behaviour.
    explicit CSpdCommunicationChannelReceiver(OMThread* thread);
    ~CSpdCommunicationChannelReceiver() override;

    void setContext(CSpdCommunicationChannelContext* context) { m_context = context; }

protected:
    const char* getReactiveName() const override { return "CSpdCommunicationChannelReceiver"; }

private:
    friend class CSpdCommunicationChannelReceiver_connected;
    friend class CSpdCommunicationChannelReceiver_disconnected;
    friend class CSpdCommunicationChannelReceiver_receiveData;
    friend class CSpdCommunicationChannelReceiver_receiveHeader;
    friend class CSpdCommunicationChannelReceiver_started;
    friend class CSpdCommunicationChannelReceiver_waitingForRoom;

    // Whether the next datagram may be read now (see the class comment).
    bool hasRoomForRequests() const;
    // receiveHeader when there is room for the next datagram, else waitingForRoom.
    OMState& nextReadState();
    void refuse(std::uint8_t channelId) override;

    // Zeroes the header and asks for its 7 bytes.
    void requestHeader();
    // `count` header bytes arrived: asks for the payload, or reports a
    // transmission error to itself (short header, zero length). A length above
    // the largest accepted message closes the channel instead.
    void takeHeader(std::int32_t count);
    // `count` payload bytes arrived: the datagram goes to the port of its id
    // (dropped when no port holds the id, or when fewer bytes came than announced).
    void deliver(std::int32_t count);
    // Every port, in ascending id order, hears that the link was lost.
    void reportConnectionLost();
    std::uint32_t getAnnouncedLength() const;
    void freeData();

    std::string m_data;
    bool m_hasData{false};
    std::array<std::uint8_t, SPDI::kDatagramHeaderSize> m_header{};
    CSpdCommunicationChannelContext* m_context{nullptr};

    CSpdCommunicationChannelReceiver_started m_started;
    CSpdCommunicationChannelReceiver_disconnected m_disconnected;
    CSpdCommunicationChannelReceiver_connected m_connected;
    CSpdCommunicationChannelReceiver_receiveHeader m_receiveHeader;
    CSpdCommunicationChannelReceiver_receiveData m_receiveData;
    CSpdCommunicationChannelReceiver_waitingForRoom m_waitingForRoom;
    // Messages for channels that are not open: the host hears "closed" for
    // each, the console one Error line a second.
    TCSI::COutsideDoor m_refusals;
};

}  // namespace SPDS
