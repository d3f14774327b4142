// A transmission error: from the byte channel to the context, or a bad header from the receiver to itself.
#pragma once

#include "SPDI/SPDEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SPDS {

class evSPDCommunicationChannelTransmissionError : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSPDCommunicationChannelTransmissionError();

    const char* getClassName() const override { return "evSPDCommunicationChannelTransmissionError"; }
};

}  // namespace SPDS
