// The context tells its receiver that the byte channel lost its connection.
#pragma once

#include "SPDI/SPDEventIds.h"
#include "oxf/OMEvent.h"

namespace SPDS {

// Built on the context's stack and taken at once (`OMReactive::takeTrigger`).
class onCommunicationChannelDisconnected_CSpdCommunicationChannelReceiver_Event : public OMEvent {
public:
    onCommunicationChannelDisconnected_CSpdCommunicationChannelReceiver_Event();

    const char* getClassName() const override
    {
        return "onCommunicationChannelDisconnected_CSpdCommunicationChannelReceiver_Event";
    }
};

}  // namespace SPDS
