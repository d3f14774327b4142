// The context tells its sender that the byte channel is connected.
#pragma once

#include "SPDI/SPDEventIds.h"
#include "oxf/OMEvent.h"

namespace SPDS {

// Built on the context's stack and taken at once (`OMReactive::takeTrigger`).
class onCommunicationChannelConnected_CSpdCommunicationChannelSender_Event : public OMEvent {
public:
    onCommunicationChannelConnected_CSpdCommunicationChannelSender_Event();

    const char* getClassName() const override
    {
        return "onCommunicationChannelConnected_CSpdCommunicationChannelSender_Event";
    }
};

}  // namespace SPDS
