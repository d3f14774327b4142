// The byte channel reports the loss of its connection (to the context).
#pragma once

#include "SPDI/SPDEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SPDS {

class evSPDCommunicationChannelDisconnected : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSPDCommunicationChannelDisconnected();

    const char* getClassName() const override { return "evSPDCommunicationChannelDisconnected"; }
};

}  // namespace SPDS
