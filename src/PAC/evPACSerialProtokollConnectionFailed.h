// The parameter controller's event: a message for the host was not sent or the link was lost.
#pragma once

#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace PAC {

class evPACSerialProtokollConnectionFailed : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evPACSerialProtokollConnectionFailed();

    const char* getClassName() const override { return "evPACSerialProtokollConnectionFailed"; }
};

}  // namespace PAC
