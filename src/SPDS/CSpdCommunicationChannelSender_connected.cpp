/*
 * Waits in the idle, connected state for a message, which starts sending, or for the loss of the
 * channel, which leads back to disconnected.
 */
#include "SPDS/CSpdCommunicationChannelSender_connected.h"

#include "SPDS/CSpdCommunicationChannelSender.h"
#include "SPDS/evSPDSend.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

CSpdCommunicationChannelSender_connected::CSpdCommunicationChannelSender_connected(
    CSpdCommunicationChannelSender& owner, OMState& parent)
    : OMState(parent, "connected"), m_owner(owner)
{
}

bool CSpdCommunicationChannelSender_connected::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelDisconnectedId:
        return transitionTo(m_owner.m_disconnected);
    case SPDI::evSPDSendId:
        // The datagram is handed to the sender before the transition, since entering the sending
        // state writes the current fragment.
        m_owner.startSending(static_cast<const evSPDSend&>(event).takeDatagram());
        return transitionTo(m_owner.m_sending);
    default:
        return OMState::handle(event);
    }
}

}  // namespace SPDS
