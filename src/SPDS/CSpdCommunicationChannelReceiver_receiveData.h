// The receiver waits for the payload the header announced (or for its own transmission error).
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelReceiver;

class CSpdCommunicationChannelReceiver_receiveData : public OMState {
public:
    CSpdCommunicationChannelReceiver_receiveData(CSpdCommunicationChannelReceiver& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelReceiver& m_owner;
};

}  // namespace SPDS
