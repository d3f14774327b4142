// The sender has opened the byte channel and waits for its connection; messages fail at once.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelSender;

class CSpdCommunicationChannelSender_disconnected : public OMState {
public:
    CSpdCommunicationChannelSender_disconnected(CSpdCommunicationChannelSender& owner, OMState& parent);

    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelSender& m_owner;
};

}  // namespace SPDS
