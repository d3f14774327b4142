/*
 * Builds the trigger that passes the byte count of a completed send on to the sender.
 */
#include "SPDS/onCommunicationChannelSent_CSpdCommunicationChannelSender_Event.h"

namespace SPDS {

onCommunicationChannelSent_CSpdCommunicationChannelSender_Event::
    onCommunicationChannelSent_CSpdCommunicationChannelSender_Event(std::int32_t count)
    : OMEvent(SPDI::onCommunicationChannelSentId), m_count(count)
{
}

}  // namespace SPDS
