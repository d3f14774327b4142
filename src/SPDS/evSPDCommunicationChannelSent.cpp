/*
 * Defines the pool of 16 blocks for completed sends; each event keeps its byte count.
 */
#include "SPDS/evSPDCommunicationChannelSent.h"

MMU_DEFINE_POOLED_CLASS(SPDS::evSPDCommunicationChannelSent, "evSPDCommunicationChannelSent", 16);

namespace SPDS {

evSPDCommunicationChannelSent::evSPDCommunicationChannelSent(std::int32_t count)
    : OMEvent(SPDI::evSPDCommunicationChannelSentId), m_count(count)
{
}

}  // namespace SPDS
