// Reads datagrams from a protocol context's byte channel and hands each to the port of its channel id.
#pragma once

#include "SPDS/CSpdCommunicationChannelReceiverStates.h"
#include "SPDS/CSpdReceiver.h"
#include "SPDI/SpdChannelIds.h"
#include "oxf/OMReactive.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class OMThread;

namespace SPDS {

class CSpdCommunicationChannelContext;

// started { disconnected (initial), connected { receiveHeader (initial), receiveData } }.
// While connected it always has one receive request on the channel: the 7
// header bytes, then the payload they announce. Runs on the context's thread
// and is driven by the context's triggered operations.
class CSpdCommunicationChannelReceiver : public OMReactive, public CSpdReceiver {
public:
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
};

}  // namespace SPDS
