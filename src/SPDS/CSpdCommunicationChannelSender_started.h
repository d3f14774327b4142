// The sender's outermost state: what no sub-state takes is ignored.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelSender;

class CSpdCommunicationChannelSender_started : public OMState {
public:
    CSpdCommunicationChannelSender_started(CSpdCommunicationChannelSender& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelSender& m_owner;
};

}  // namespace SPDS
