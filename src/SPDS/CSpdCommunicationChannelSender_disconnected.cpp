/*
 * Opens the channel on entry and moves to connected once the connection is reported; until then
 * each message that arrives is failed.
 */
#include "SPDS/CSpdCommunicationChannelSender_disconnected.h"

#include "SPDS/CSpdCommunicationChannelSender.h"
#include "SPDS/evSPDSend.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

CSpdCommunicationChannelSender_disconnected::CSpdCommunicationChannelSender_disconnected(
    CSpdCommunicationChannelSender& owner, OMState& parent)
    : OMState(parent, "disconnected"), m_owner(owner)
{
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
        // The datagram is taken out of the event and failed rather than queued, so no message
        // waits for a connection.
        m_owner.failDatagram(static_cast<const evSPDSend&>(event).takeDatagram());
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SPDS
