#include "SPDS/CSpdCommunicationChannelSenderStates.h"

#include "SPDS/CSpdCommunicationChannelSender.h"
#include "SPDS/SPDEvents.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

namespace {

CSpdDatagramm* takeDatagram(const OMEvent& event)
{
    return static_cast<const evSPDSend&>(event).takeDatagram();
}

}  // namespace

bool CSpdCommunicationChannelSender_started::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelConnectedId:
    case SPDI::onCommunicationChannelDisconnectedId:
    case SPDI::onCommunicationChannelSentId:
        return true;
    case SPDI::evSPDSendId:
        m_owner.failDatagram(takeDatagram(event));
        return true;
    default:
        return OMState::handle(event);
    }
}

void CSpdCommunicationChannelSender_disconnected::enter()
{
    m_owner.openChannel();
}

bool CSpdCommunicationChannelSender_disconnected::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelConnectedId:
        return transitionTo(m_owner.m_connected);
    case SPDI::evSPDSendId:
        m_owner.failDatagram(takeDatagram(event));
        return true;
    default:
        return OMState::handle(event);
    }
}

bool CSpdCommunicationChannelSender_connected::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelDisconnectedId:
        return transitionTo(m_owner.m_disconnected);
    case SPDI::evSPDSendId:
        m_owner.startSending(takeDatagram(event));
        return transitionTo(m_owner.m_sending);
    default:
        return OMState::handle(event);
    }
}

bool CSpdCommunicationChannelSender_sending::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelDisconnectedId:
        m_owner.failAll();
        return transitionTo(m_owner.m_disconnected);
    case SPDI::evSPDSendId:
        m_owner.enqueue(takeDatagram(event));
        return true;
    default:
        return OMState::handle(event);
    }
}

void CSpdCommunicationChannelSender_sendingData::enter()
{
    m_owner.sendFragment();
    m_timeout = scheduleTimeout(CSpdCommunicationChannelSender::kSendTimeoutMs);
}

void CSpdCommunicationChannelSender_sendingData::exit()
{
    cancelTimeout(m_timeout);
}

bool CSpdCommunicationChannelSender_sendingData::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.m_disconnecting);
    }
    switch (event.getId()) {
    case SPDI::onCommunicationChannelSentId:
        if (m_owner.buildNextFragment() || m_owner.completeAndTakeNext()) {
            return transitionTo(*this);
        }
        return transitionTo(m_owner.m_connected);
    default:
        return OMState::handle(event);
    }
}

void CSpdCommunicationChannelSender_disconnecting::enter()
{
    m_owner.closeChannel();
}

}  // namespace SPDS
