// One datagram is on the channel under the send time-out.
#pragma once

#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

namespace SPDS {

class CSpdCommunicationChannelSender;

class CSpdCommunicationChannelSender_sendingData : public OMState {
public:
    CSpdCommunicationChannelSender_sendingData(CSpdCommunicationChannelSender& owner, OMState& parent);

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelSender& m_owner;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace SPDS
