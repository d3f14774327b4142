// Take the next life-cycle step (from the system manager to a runner).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SYM {

class evSYMNextStep : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMNextStep();

    const char* getClassName() const override { return "evSYMNextStep"; }
};

}  // namespace SYM
