// The orderly shut-down (to the system manager, and from it to one runner at a time).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SYM {

class evSYMTerminate : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMTerminate();

    const char* getClassName() const override { return "evSYMTerminate"; }
};

}  // namespace SYM
