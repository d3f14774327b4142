/*
 * Gives the receiver's connection trigger its id, which the sender's trigger shares; no pool is
 * defined.
 */
#include "SPDS/onCommunicationChannelConnected_CSpdCommunicationChannelReceiver_Event.h"

namespace SPDS {

onCommunicationChannelConnected_CSpdCommunicationChannelReceiver_Event::
    onCommunicationChannelConnected_CSpdCommunicationChannelReceiver_Event()
    : OMEvent(SPDI::onCommunicationChannelConnectedId)
{
}

}  // namespace SPDS
