/*
 * Defines the pool of 16 blocks for completed receives; each event keeps the byte count for its
 * handler.
 */
#include "SPDS/evSPDCommunicationChannelReceived.h"

MMU_DEFINE_POOLED_CLASS(SPDS::evSPDCommunicationChannelReceived, "evSPDCommunicationChannelReceived", 16);

namespace SPDS {

evSPDCommunicationChannelReceived::evSPDCommunicationChannelReceived(std::int32_t count)
    : OMEvent(SPDI::evSPDCommunicationChannelReceivedId), m_count(count)
{
}

}  // namespace SPDS
