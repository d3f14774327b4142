/*
 * Defines the connection report's pool of 16 blocks and gives the event its id.
 */
#include "SPDS/evSPDCommunicationChannelConnected.h"

MMU_DEFINE_POOLED_CLASS(SPDS::evSPDCommunicationChannelConnected, "evSPDCommunicationChannelConnected", 16);

namespace SPDS {

evSPDCommunicationChannelConnected::evSPDCommunicationChannelConnected()
    : OMEvent(SPDI::evSPDCommunicationChannelConnectedId)
{
}

}  // namespace SPDS
