/*
 * Catches what the inner states leave over: connection and sent reports are dropped, and a message
 * is failed so that its callback still gets an answer.
 */
#include "SPDS/CSpdCommunicationChannelSender_started.h"

#include "SPDS/CSpdCommunicationChannelSender.h"
#include "SPDS/evSPDSend.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

CSpdCommunicationChannelSender_started::CSpdCommunicationChannelSender_started(CSpdCommunicationChannelSender& owner,
                                                                               OMState& parent)
    : OMState(parent, "started", OMStateKind::Or), m_owner(owner)
{
}

bool CSpdCommunicationChannelSender_started::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelConnectedId:
    case SPDI::onCommunicationChannelDisconnectedId:
    // A sent report can come late, after the time-out has already led to disconnecting; it then
    // changes nothing.
    case SPDI::onCommunicationChannelSentId:
        return true;
    case SPDI::evSPDSendId:
        m_owner.failDatagram(static_cast<const evSPDSend&>(event).takeDatagram());
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SPDS
