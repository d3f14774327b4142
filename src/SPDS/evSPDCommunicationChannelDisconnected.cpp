/*
 * Defines the pool of 16 blocks for the report of a lost connection and sets its id.
 */
#include "SPDS/evSPDCommunicationChannelDisconnected.h"

MMU_DEFINE_POOLED_CLASS(SPDS::evSPDCommunicationChannelDisconnected, "evSPDCommunicationChannelDisconnected", 16);

namespace SPDS {

evSPDCommunicationChannelDisconnected::evSPDCommunicationChannelDisconnected()
    : OMEvent(SPDI::evSPDCommunicationChannelDisconnectedId)
{
}

}  // namespace SPDS
