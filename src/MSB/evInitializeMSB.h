// The bus may start dispatching.
#pragma once

#include "MSB/MSBEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace MSB {

class evInitializeMSB : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evInitializeMSB();

    const char* getClassName() const override { return "evInitializeMSB"; }
};

}  // namespace MSB
