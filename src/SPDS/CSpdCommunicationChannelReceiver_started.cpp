/*
 * Turns any connect, disconnect or received report that gets as far as this outer state into a
 * failed check, and leaves other events to the base class.
 */
#include "SPDS/CSpdCommunicationChannelReceiver_started.h"

#include "SPDS/CSpdCommunicationChannelReceiver.h"
#include "SPDI/SPDEventIds.h"
#include "TCSI/Assert.h"

namespace SPDS {

CSpdCommunicationChannelReceiver_started::CSpdCommunicationChannelReceiver_started(
    CSpdCommunicationChannelReceiver& owner, OMState& parent)
    : OMState(parent, "started", OMStateKind::Or), m_owner(owner)
{
}

bool CSpdCommunicationChannelReceiver_started::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelConnectedId:
        // Returning true marks the report as handled even though the check fails, so it does not
        // go on to OMState::handle.
        VXK_CHECK(false, "CSpdCommunicationChannelReceiver", 301);
        return true;
    case SPDI::onCommunicationChannelDisconnectedId:
        VXK_CHECK(false, "CSpdCommunicationChannelReceiver", 305);
        return true;
    case SPDI::onCommunicationChannelReceivedId:
        VXK_CHECK(false, "CSpdCommunicationChannelReceiver", 309);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SPDS
