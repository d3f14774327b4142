/*
 * Closes the channel on entry and handles no event itself, so the loss report that follows is left
 * to the enclosing state.
 */
#include "SPDS/CSpdCommunicationChannelSender_disconnecting.h"

#include "SPDS/CSpdCommunicationChannelSender.h"

namespace SPDS {

CSpdCommunicationChannelSender_disconnecting::CSpdCommunicationChannelSender_disconnecting(
    CSpdCommunicationChannelSender& owner, OMState& parent)
    : OMState(parent, "disconnecting"), m_owner(owner)
{
}

void CSpdCommunicationChannelSender_disconnecting::enter()
{
    m_owner.closeChannel();
}

}  // namespace SPDS
