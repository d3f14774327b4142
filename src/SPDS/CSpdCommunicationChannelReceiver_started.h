// The receiver's outermost state: connection reports that no sub-state takes are programming errors.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelReceiver;

class CSpdCommunicationChannelReceiver_started : public OMState {
public:
    CSpdCommunicationChannelReceiver_started(CSpdCommunicationChannelReceiver& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelReceiver& m_owner;
};

}  // namespace SPDS
