// The context tells its sender that its send request completed.
#pragma once

#include "SPDI/SPDEventIds.h"
#include "oxf/OMEvent.h"

#include <cstdint>

namespace SPDS {

// Built on the context's stack and taken at once (`OMReactive::takeTrigger`).
class onCommunicationChannelSent_CSpdCommunicationChannelSender_Event : public OMEvent {
public:
    explicit onCommunicationChannelSent_CSpdCommunicationChannelSender_Event(std::int32_t count);

    const char* getClassName() const override
    {
        return "onCommunicationChannelSent_CSpdCommunicationChannelSender_Event";
    }
    std::int32_t getCount() const { return m_count; }

private:
    std::int32_t m_count{0};
};

}  // namespace SPDS
