// The byte channel reports a connection (from the channel's thread to the context).
#pragma once

#include "SPDI/SPDEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SPDS {

class evSPDCommunicationChannelConnected : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSPDCommunicationChannelConnected();

    const char* getClassName() const override { return "evSPDCommunicationChannelConnected"; }
};

}  // namespace SPDS
