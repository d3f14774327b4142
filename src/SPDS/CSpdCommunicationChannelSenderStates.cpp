/*
 * Decides, state by state, what the sender does with connection reports, send notices and the send
 * time-out. A notice starts sending when connected, adds to the queue while sending and fails the
 * messages otherwise. Each sent report leads to the next fragment, the next message or back to
 * connected, and a loss while sending fails what is held before the channel is reopened.
 */
#include "SPDS/CSpdCommunicationChannelSenderStates.h"

#include "SPDS/CSpdCommunicationChannelSender.h"
#include "SPDS/SPDEvents.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

bool CSpdCommunicationChannelSender_started::handle(const OMEvent& event)
{
    if (isTimeout(event, m_owner.m_sendTimeout)) {
        // No fragment on the channel: the time-out lapses.
        m_owner.m_sendTimeout = OMNoTimeout;
        return true;
    }
    switch (event.getId()) {
    case SPDI::onCommunicationChannelConnectedId:
    case SPDI::onCommunicationChannelDisconnectedId:
    case SPDI::onCommunicationChannelSentId:
        return true;
    case SPDI::evSPDSendId:
        m_owner.failHandedOver();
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
        m_owner.failHandedOver();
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
        // The list can be empty by now, because completeAndTakeNext may have taken the messages
        // before their notice arrived; the state then stays as it is.
        return m_owner.startSending() ? transitionTo(m_owner.m_sending) : true;
    default:
        return OMState::handle(event);
    }
}

bool CSpdCommunicationChannelSender_sending::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelDisconnectedId:
        // Must empty the current datagram before the channel reopens, or startSending would later
        // go on with it in the middle of its fragments.
        m_owner.failAll();
        return transitionTo(m_owner.m_disconnected);
    case SPDI::evSPDSendId:
        m_owner.takeHandedOver();
        return true;
    default:
        return OMState::handle(event);
    }
}

void CSpdCommunicationChannelSender_sendingData::enter()
{
    m_owner.sendFragment();
    m_owner.armSendTimeout();
}

bool CSpdCommunicationChannelSender_sendingData::handle(const OMEvent& event)
{
    if (isTimeout(event, m_owner.m_sendTimeout)) {
        return m_owner.sendTimeoutPassed() ? transitionTo(m_owner.m_disconnecting) : true;
    }
    switch (event.getId()) {
    case SPDI::onCommunicationChannelSentId:
        // The order matters: the datagram is completed only once it has no further fragment.
        if (m_owner.buildNextFragment() || m_owner.completeAndTakeNext()) {
            // Entering the same state again is what sends the fragment just built and moves the
            // deadline.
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
