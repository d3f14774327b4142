#include "SPDS/CSpdCommunicationChannelReceiver_connected.h"

#include "SPDS/CSpdCommunicationChannelReceiver.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

CSpdCommunicationChannelReceiver_connected::CSpdCommunicationChannelReceiver_connected(
    CSpdCommunicationChannelReceiver& owner, OMState& parent)
    : OMState(parent, "connected", OMStateKind::Or), m_owner(owner)
{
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

}  // namespace SPDS
