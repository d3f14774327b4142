// The context tells its sender that the byte channel lost its connection.
#pragma once

#include "SPDI/SPDEventIds.h"
#include "oxf/OMEvent.h"

namespace SPDS {

// Built on the context's stack and taken at once (`OMReactive::takeTrigger`).
class onCommunicationChannelDisconnected_CSpdCommunicationChannelSender_Event : public OMEvent {
public:
    onCommunicationChannelDisconnected_CSpdCommunicationChannelSender_Event();

    const char* getClassName() const override
    {
        return "onCommunicationChannelDisconnected_CSpdCommunicationChannelSender_Event";
    }
};

}  // namespace SPDS
