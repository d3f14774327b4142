/*
 * Builds the trigger that passes the byte count of a completed receive on to the receiver.
 */
#include "SPDS/onCommunicationChannelReceived_CSpdCommunicationChannelReceiver_Event.h"

namespace SPDS {

onCommunicationChannelReceived_CSpdCommunicationChannelReceiver_Event::
    onCommunicationChannelReceived_CSpdCommunicationChannelReceiver_Event(std::int32_t count)
    : OMEvent(SPDI::onCommunicationChannelReceivedId), m_count(count)
{
}

}  // namespace SPDS
