// The parameter controller's event: a host message waits at the channel's port.
#pragma once

#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace PAC {

class evPACSerialProtokollReceived : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evPACSerialProtokollReceived();

    const char* getClassName() const override { return "evPACSerialProtokollReceived"; }
};

}  // namespace PAC
