// The send timed out: the sender has closed the channel and waits for the loss to be reported.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelSender;

class CSpdCommunicationChannelSender_disconnecting : public OMState {
public:
    CSpdCommunicationChannelSender_disconnecting(CSpdCommunicationChannelSender& owner, OMState& parent);

    void enter() override;

private:
    CSpdCommunicationChannelSender& m_owner;
};

}  // namespace SPDS
