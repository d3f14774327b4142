// A step failed: the system goes to its fatal-error state (to the system manager and to every runner).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SYM {

class evSYMFatalError : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMFatalError();

    const char* getClassName() const override { return "evSYMFatalError"; }
};

}  // namespace SYM
