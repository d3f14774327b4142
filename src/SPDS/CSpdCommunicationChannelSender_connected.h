// The sender is connected with nothing to send.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelSender;

class CSpdCommunicationChannelSender_connected : public OMState {
public:
    CSpdCommunicationChannelSender_connected(CSpdCommunicationChannelSender& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelSender& m_owner;
};

}  // namespace SPDS
