// Every subsystem is initialised (from the system manager to every runner).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SYM {

class evSYMSystemInitialized : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMSystemInitialized();

    const char* getClassName() const override { return "evSYMSystemInitialized"; }
};

}  // namespace SYM
