// The receiver waits for the byte channel to connect.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelReceiver;

class CSpdCommunicationChannelReceiver_disconnected : public OMState {
public:
    CSpdCommunicationChannelReceiver_disconnected(CSpdCommunicationChannelReceiver& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelReceiver& m_owner;
};

}  // namespace SPDS
