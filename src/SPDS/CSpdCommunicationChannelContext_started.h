// The protocol context's only state: passes the byte channel's reports to its receiver and sender.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelContext;

class CSpdCommunicationChannelContext_started : public OMState {
public:
    CSpdCommunicationChannelContext_started(CSpdCommunicationChannelContext& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelContext& m_owner;
};

}  // namespace SPDS
