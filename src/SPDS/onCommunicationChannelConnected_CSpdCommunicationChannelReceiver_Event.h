// The context tells its receiver that the byte channel is connected.
#pragma once

#include "SPDI/SPDEventIds.h"
#include "oxf/OMEvent.h"

namespace SPDS {

// Built on the context's stack and taken at once (`OMReactive::takeTrigger`).
class onCommunicationChannelConnected_CSpdCommunicationChannelReceiver_Event : public OMEvent {
public:
    onCommunicationChannelConnected_CSpdCommunicationChannelReceiver_Event();

    const char* getClassName() const override
    {
        return "onCommunicationChannelConnected_CSpdCommunicationChannelReceiver_Event";
    }
};

}  // namespace SPDS
