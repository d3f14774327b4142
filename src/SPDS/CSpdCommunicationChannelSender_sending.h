// The sender has a message on the channel; further messages wait in its queue.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelSender;

class CSpdCommunicationChannelSender_sending : public OMState {
public:
    CSpdCommunicationChannelSender_sending(CSpdCommunicationChannelSender& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelSender& m_owner;
};

}  // namespace SPDS
