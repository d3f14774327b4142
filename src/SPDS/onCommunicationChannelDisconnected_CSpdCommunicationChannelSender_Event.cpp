/*
 * Gives the sender's disconnection trigger the same id as the receiver's; it carries no other
 * data.
 */
#include "SPDS/onCommunicationChannelDisconnected_CSpdCommunicationChannelSender_Event.h"

namespace SPDS {

onCommunicationChannelDisconnected_CSpdCommunicationChannelSender_Event::
    onCommunicationChannelDisconnected_CSpdCommunicationChannelSender_Event()
    : OMEvent(SPDI::onCommunicationChannelDisconnectedId)
{
}

}  // namespace SPDS
