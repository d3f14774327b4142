// The parameter controller's event: a notification went out to the host.
#pragma once

#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace PAC {

class evPACSerialProtokollSent : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evPACSerialProtokollSent();

    const char* getClassName() const override { return "evPACSerialProtokollSent"; }
};

}  // namespace PAC
