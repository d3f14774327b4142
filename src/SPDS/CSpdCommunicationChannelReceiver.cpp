#include "SPDS/CSpdCommunicationChannelReceiver.h"

#include "MSGI/MessageDelivery.h"
#include "SPDS/CProtokollPort.h"
#include "SPDS/CSpdCommunicationChannelContext.h"
#include "SPDS/CSpdDatagramm.h"
#include "SPDS/SpdTrace.h"
#include "SPDS/SPDEvents.h"
#include "TCSI/Assert.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/TraceTypes.h"

#include <string>

namespace SPDS {

namespace {
static_assert(CSpdCommunicationChannelReceiver::kAnswerReserve < CSpdDatagramm::kPoolSize,
              "reading needs room for answers, not the whole pool");
constexpr std::size_t kLengthOffset = 3;
constexpr std::size_t kLastOffset = 2;
}  // namespace

CSpdCommunicationChannelReceiver::CSpdCommunicationChannelReceiver(OMThread* thread)
    : OMReactive(thread),
      m_started(*this, getRootState()),
      m_disconnected(*this, m_started),
      m_connected(*this, m_started),
      m_receiveHeader(*this, m_connected),
      m_receiveData(*this, m_connected),
      m_waitingForRoom(*this, m_connected),
      m_refusals(getSpdTraceChannel(), "Host link message")
{
    getRootState().setDefault(m_started);
    m_started.setDefault(m_disconnected);
    m_connected.setDefault(m_receiveHeader);
}

CSpdCommunicationChannelReceiver::~CSpdCommunicationChannelReceiver() = default;

bool CSpdCommunicationChannelReceiver::hasRoomForRequests() const
{
    // Before the machine's messages are delivered, the work a request causes
    // would wait with the start's own and reach the queues all at once.
    return MSGI::isMessageDeliveryStarted() &&
           CSpdDatagramm::getFreeCount() >= kAnswerReserve + countWaitingMessages() && !hasFullQueue();
}

OMState& CSpdCommunicationChannelReceiver::nextReadState()
{
    if (hasRoomForRequests()) {
        return m_receiveHeader;
    }
    return m_waitingForRoom;
}

void CSpdCommunicationChannelReceiver::requestHeader()
{
    m_header.fill(0);
    if (VXK_CHECK(m_context != nullptr, "CSpdCommunicationChannelReceiver", 121)) {
        m_context->receive(m_header.data(), static_cast<std::int32_t>(m_header.size()));
    }
}

std::uint32_t CSpdCommunicationChannelReceiver::getAnnouncedLength() const
{
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        length |= static_cast<std::uint32_t>(m_header[kLengthOffset + i]) << (8 * i);
    }
    return length;
}

void CSpdCommunicationChannelReceiver::freeData()
{
    std::string().swap(m_data);
    m_hasData = false;
}

void CSpdCommunicationChannelReceiver::takeHeader(std::int32_t count)
{
    freeData();
    const std::uint32_t length = getAnnouncedLength();
    if (count != static_cast<std::int32_t>(m_header.size()) || length == 0) {
        gen(new evSPDCommunicationChannelTransmissionError());
        return;
    }
    if (length > SPDI::kMaxMessageSize) {
        traceSpd(TCSI::kError, "Host link datagram refused, the connection is closed: announced payload of ",
                 std::to_string(length) + " bytes on channel " + std::to_string(m_header[0]));
        m_context->close();
        return;
    }
    m_data.assign(length, '\0');
    m_hasData = true;
    m_context->receive(reinterpret_cast<std::uint8_t*>(m_data.data()), static_cast<std::int32_t>(length));
}

void CSpdCommunicationChannelReceiver::deliver(std::int32_t count)
{
    if (!m_hasData) {
        return;
    }
    if (count != static_cast<std::int32_t>(m_data.size())) {
        // Only a tunnel message that ended early gives fewer bytes: what did
        // not arrive must not be passed on as data.
        traceSpd(TCSI::kWarning, "Host link datagram dropped: payload ended early on channel ",
                 std::to_string(m_header[0]));
        freeData();
        return;
    }
    deliverDatagram(m_header[0], m_header[kLastOffset] != 0, std::move(m_data));
    freeData();
}

void CSpdCommunicationChannelReceiver::refuse(std::uint8_t channelId)
{
    m_refusals.refuse("channel " + std::to_string(channelId) + " is not open");
    if (m_context != nullptr) {
        m_context->answerRefused(channelId);
    }
}

void CSpdCommunicationChannelReceiver::reportConnectionLost()
{
    dropHeld();
    OMResourceGuard guard(getPortsLock());
    for (CProtokollPort* port : listPorts()) {
        port->connectionLost();
    }
}

}  // namespace SPDS
