#include "SPDS/CSpdCommunicationChannelReceiverStates.h"

#include "SPDS/CSpdCommunicationChannelReceiver.h"
#include "SPDS/SPDEvents.h"
#include "SPDI/SPDEventIds.h"
#include "TCSI/Assert.h"

namespace SPDS {

namespace {

constexpr const char* kCSpdCommunicationChannelReceiverStatesSource = "CSpdCommunicationChannelReceiver";

std::int32_t getCount(const OMEvent& event)
{
    return static_cast<const onCommunicationChannelReceived&>(event).getCount();
}

}  // namespace

bool CSpdCommunicationChannelReceiver_started::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelConnectedId:
        VXK_CHECK(false, kCSpdCommunicationChannelReceiverStatesSource, 301);
        return true;
    case SPDI::onCommunicationChannelDisconnectedId:
        VXK_CHECK(false, kCSpdCommunicationChannelReceiverStatesSource, 305);
        return true;
    case SPDI::onCommunicationChannelReceivedId:
        VXK_CHECK(false, kCSpdCommunicationChannelReceiverStatesSource, 309);
        return true;
    default:
        return OMState::handle(event);
    }
}

bool CSpdCommunicationChannelReceiver_disconnected::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelConnectedId:
        return transitionTo(m_owner.m_connected);
    default:
        return OMState::handle(event);
    }
}

bool CSpdCommunicationChannelReceiver_connected::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelDisconnectedId:
        m_owner.reportConnectionLost();
        return transitionTo(m_owner.m_disconnected);
    default:
        return OMState::handle(event);
    }
}

void CSpdCommunicationChannelReceiver_receiveHeader::enter()
{
    m_owner.requestHeader();
}

bool CSpdCommunicationChannelReceiver_receiveHeader::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelReceivedId:
        m_owner.takeHeader(getCount(event));
        return transitionTo(m_owner.m_receiveData);
    default:
        return OMState::handle(event);
    }
}

bool CSpdCommunicationChannelReceiver_receiveData::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::evSPDCommunicationChannelTransmissionErrorId:
        return transitionTo(m_owner.m_receiveHeader);
    case SPDI::onCommunicationChannelReceivedId:
        m_owner.deliver(getCount(event));
        return transitionTo(m_owner.nextReadState());
    default:
        return OMState::handle(event);
    }
}

void CSpdCommunicationChannelReceiver_waitingForRoom::enter()
{
    m_timeout = scheduleTimeout(CSpdCommunicationChannelReceiver::kRoomPollMs);
}

void CSpdCommunicationChannelReceiver_waitingForRoom::exit()
{
    cancelTimeout(m_timeout);
}

bool CSpdCommunicationChannelReceiver_waitingForRoom::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.nextReadState());
    }
    return OMState::handle(event);
}

}  // namespace SPDS
