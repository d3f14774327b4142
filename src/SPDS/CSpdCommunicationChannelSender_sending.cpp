/*
 * Covers the time a message is being sent: new messages are queued behind it, and a lost channel
 * ends them all.
 */
#include "SPDS/CSpdCommunicationChannelSender_sending.h"

#include "SPDS/CSpdCommunicationChannelSender.h"
#include "SPDS/evSPDSend.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

CSpdCommunicationChannelSender_sending::CSpdCommunicationChannelSender_sending(CSpdCommunicationChannelSender& owner,
                                                                               OMState& parent)
    : OMState(parent, "sending", OMStateKind::Or), m_owner(owner)
{
}

bool CSpdCommunicationChannelSender_sending::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelDisconnectedId:
        // Everything held is failed before the transition, because entering disconnected opens the
        // channel again and old messages must not carry over.
        m_owner.failAll();
        return transitionTo(m_owner.m_disconnected);
    case SPDI::evSPDSendId:
        m_owner.enqueue(static_cast<const evSPDSend&>(event).takeDatagram());
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SPDS
