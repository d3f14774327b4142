// The storage handler's request: end the storage handler: later requests are not answered.
#pragma once

#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace PLA {

class evPALShutDown : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evPALShutDown();

    const char* getClassName() const override { return "evPALShutDown"; }
};

}  // namespace PLA
