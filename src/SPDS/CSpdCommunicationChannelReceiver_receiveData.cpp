#include "SPDS/CSpdCommunicationChannelReceiver_receiveData.h"

#include "SPDS/CSpdCommunicationChannelReceiver.h"
#include "SPDS/onCommunicationChannelReceived_CSpdCommunicationChannelReceiver_Event.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

CSpdCommunicationChannelReceiver_receiveData::CSpdCommunicationChannelReceiver_receiveData(
    CSpdCommunicationChannelReceiver& owner, OMState& parent)
    : OMState(parent, "receiveData"), m_owner(owner)
{
}

bool CSpdCommunicationChannelReceiver_receiveData::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::evSPDCommunicationChannelTransmissionErrorId:
        return transitionTo(m_owner.m_receiveHeader);
    case SPDI::onCommunicationChannelReceivedId:
        m_owner.deliver(static_cast<const onCommunicationChannelReceived_CSpdCommunicationChannelReceiver_Event&>(event)
                            .getCount());
        return transitionTo(m_owner.m_receiveHeader);
    default:
        return OMState::handle(event);
    }
}

}  // namespace SPDS
