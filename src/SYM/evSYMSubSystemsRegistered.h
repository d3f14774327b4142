// Every subsystem manager has registered: booting may begin (to the system manager).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SYM {

class evSYMSubSystemsRegistered : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMSubSystemsRegistered();

    const char* getClassName() const override { return "evSYMSubSystemsRegistered"; }
};

}  // namespace SYM
