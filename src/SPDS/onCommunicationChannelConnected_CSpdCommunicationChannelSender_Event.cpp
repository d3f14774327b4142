/*
 * Gives the sender's connection trigger the same id as the receiver's; the classes differ by name.
 */
#include "SPDS/onCommunicationChannelConnected_CSpdCommunicationChannelSender_Event.h"

namespace SPDS {

onCommunicationChannelConnected_CSpdCommunicationChannelSender_Event::
    onCommunicationChannelConnected_CSpdCommunicationChannelSender_Event()
    : OMEvent(SPDI::onCommunicationChannelConnectedId)
{
}

}  // namespace SPDS
