/*
 * Gives the receiver's disconnection trigger its id, shared with the sender's trigger; it carries
 * no other data.
 */
#include "SPDS/onCommunicationChannelDisconnected_CSpdCommunicationChannelReceiver_Event.h"

namespace SPDS {

onCommunicationChannelDisconnected_CSpdCommunicationChannelReceiver_Event::
    onCommunicationChannelDisconnected_CSpdCommunicationChannelReceiver_Event()
    : OMEvent(SPDI::onCommunicationChannelDisconnectedId)
{
}

}  // namespace SPDS
