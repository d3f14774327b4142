// The receiver waits for the 7 header bytes of the next datagram.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelReceiver;

class CSpdCommunicationChannelReceiver_receiveHeader : public OMState {
public:
    CSpdCommunicationChannelReceiver_receiveHeader(CSpdCommunicationChannelReceiver& owner, OMState& parent);

    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelReceiver& m_owner;
};

}  // namespace SPDS
