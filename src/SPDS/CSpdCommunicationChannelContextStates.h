// The state of the protocol context: started, its only one.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelContext;

// Passes the byte channel's reports to the receiver and the sender.
class CSpdCommunicationChannelContext_started : public OMState {
public:
    CSpdCommunicationChannelContext_started(CSpdCommunicationChannelContext& owner, OMState& parent)
        : OMState(parent, "started"), m_owner(owner)
    {
    }
    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelContext& m_owner;
};

}  // namespace SPDS
