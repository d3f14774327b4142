// A life-cycle step is done (to the system manager).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SYM {

class evSYMDone : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMDone();

    const char* getClassName() const override { return "evSYMDone"; }
};

}  // namespace SYM
