#include "SPDS/CSpdCommunicationChannelContextStates.h"

#include "SPDS/CSpdCommunicationChannelContext.h"
#include "SPDS/SPDEvents.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

bool CSpdCommunicationChannelContext_started::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SPDI::evSPDCommunicationChannelConnectedId:
        m_owner.passConnected();
        return true;
    case SPDI::evSPDCommunicationChannelDisconnectedId:
        m_owner.passDisconnected();
        return true;
    case SPDI::evSPDCommunicationChannelReceivedId:
        m_owner.passReceived(static_cast<const evSPDCommunicationChannelReceived&>(event).getCount());
        return true;
    case SPDI::evSPDCommunicationChannelSentId:
        m_owner.passSent(static_cast<const evSPDCommunicationChannelSent&>(event).getCount());
        return true;
    case SPDI::evSPDCommunicationChannelTransmissionErrorId:
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SPDS
