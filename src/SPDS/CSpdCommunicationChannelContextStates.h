// The state of the protocol context: started, its only one.
#pragma once

#include "oxf/OMOwnedState.h"

namespace SPDS {

class CSpdCommunicationChannelContext;

// Passes the byte channel's reports to the receiver and the sender.
class CSpdCommunicationChannelContext_started : public OMOwnedState<CSpdCommunicationChannelContext> {
public:
    CSpdCommunicationChannelContext_started(CSpdCommunicationChannelContext& owner, OMState& parent)
        : OMOwnedState(owner, parent, "started")
    {
    }
    bool handle(const OMEvent& event) override;
};

}  // namespace SPDS
