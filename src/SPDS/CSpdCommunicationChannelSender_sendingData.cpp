/*
 * Sends one fragment per entry under its own time-out, then re-enters itself for the next one or
 * leaves when nothing remains.
 */
#include "SPDS/CSpdCommunicationChannelSender_sendingData.h"

#include "SPDS/CSpdCommunicationChannelSender.h"
#include "SPDI/SPDEventIds.h"

namespace SPDS {

CSpdCommunicationChannelSender_sendingData::CSpdCommunicationChannelSender_sendingData(
    CSpdCommunicationChannelSender& owner, OMState& parent)
    : OMState(parent, "sendingData"), m_owner(owner)
{
}

void CSpdCommunicationChannelSender_sendingData::enter()
{
    m_owner.sendFragment();
    m_timeout = scheduleTimeout(CSpdCommunicationChannelSender::kSendTimeoutMs);
}

void CSpdCommunicationChannelSender_sendingData::exit()
{
    cancelTimeout(m_timeout);
}

bool CSpdCommunicationChannelSender_sendingData::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        // The expired handle is cleared first, because the transition runs exit(), which cancels
        // whatever m_timeout holds.
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.m_disconnecting);
    }
    switch (event.getId()) {
    case SPDI::onCommunicationChannelSentId:
        // completeAndTakeNext runs only when the message has no fragment left; re-entry then gives
        // the next fragment a fresh 10000 ms.
        if (m_owner.buildNextFragment() || m_owner.completeAndTakeNext()) {
            return transitionTo(*this);
        }
        return transitionTo(m_owner.m_connected);
    default:
        return OMState::handle(event);
    }
}

}  // namespace SPDS
