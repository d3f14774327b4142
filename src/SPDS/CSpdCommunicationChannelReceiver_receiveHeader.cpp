/*
 * Asks the owner for header bytes on entry and, once they are reported, passes their count on and
 * moves to receiveData.
 */
#include "SPDS/CSpdCommunicationChannelReceiver_receiveHeader.h"

#include "SPDS/CSpdCommunicationChannelReceiver.h"
#include "SPDS/onCommunicationChannelReceived_CSpdCommunicationChannelReceiver_Event.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

CSpdCommunicationChannelReceiver_receiveHeader::CSpdCommunicationChannelReceiver_receiveHeader(
    CSpdCommunicationChannelReceiver& owner, OMState& parent)
    : OMState(parent, "receiveHeader"), m_owner(owner)
{
}

void CSpdCommunicationChannelReceiver_receiveHeader::enter()
{
    m_owner.requestHeader();
}

bool CSpdCommunicationChannelReceiver_receiveHeader::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::onCommunicationChannelReceivedId:
        // The cast relies on the event id just matched. The header is taken before the transition
        // because receiveData waits for the payload that it announces.
        m_owner.takeHeader(
            static_cast<const onCommunicationChannelReceived_CSpdCommunicationChannelReceiver_Event&>(event)
                .getCount());
        return transitionTo(m_owner.m_receiveData);
    default:
        return OMState::handle(event);
    }
}

}  // namespace SPDS
