// Every subsystem is calibrated (from the system manager to every runner).
#pragma once

#include "SYMI/SYMEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SYM {

class evSYMSystemCalibrated : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evSYMSystemCalibrated();

    const char* getClassName() const override { return "evSYMSystemCalibrated"; }
};

}  // namespace SYM
