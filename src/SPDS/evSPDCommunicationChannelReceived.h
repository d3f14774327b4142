// The byte channel completed a receive (to the context).
#pragma once

#include "SPDI/SPDEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>

namespace SPDS {

class evSPDCommunicationChannelReceived : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evSPDCommunicationChannelReceived(std::int32_t count);

    const char* getClassName() const override { return "evSPDCommunicationChannelReceived"; }
    std::int32_t getCount() const { return m_count; }

private:
    std::int32_t m_count{0};
};

}  // namespace SPDS
