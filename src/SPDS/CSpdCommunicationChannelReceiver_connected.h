// The receiver reads datagrams while the byte channel is connected.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

class CSpdCommunicationChannelReceiver;

class CSpdCommunicationChannelReceiver_connected : public OMState {
public:
    CSpdCommunicationChannelReceiver_connected(CSpdCommunicationChannelReceiver& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSpdCommunicationChannelReceiver& m_owner;
};

}  // namespace SPDS
