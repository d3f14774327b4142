#include "SPDS/CSpdCommunicationChannelReceiver_disconnected.h"

#include "SPDS/CSpdCommunicationChannelReceiver.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

CSpdCommunicationChannelReceiver_disconnected::CSpdCommunicationChannelReceiver_disconnected(
    CSpdCommunicationChannelReceiver& owner, OMState& parent)
    : OMState(parent, "disconnected"), m_owner(owner)
{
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

}  // namespace SPDS
