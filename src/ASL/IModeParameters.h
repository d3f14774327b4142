// What the mode machine switches when the stitch regulator enters or leaves a working mode.
#pragma once

#include "SYMI/CTokenRef.h"

namespace ASL {

// Implemented by the parameter handler. Each operation releases the token
// (its own reference) when it is done.
class IModeParameters {
public:
    virtual ~IModeParameters() = default;
    virtual void enterRegulatorMode(SYMI::CTokenRef token) = 0;
    virtual void enterTestMode(SYMI::CTokenRef token) = 0;
    virtual void leaveMode(SYMI::CTokenRef token) = 0;
};

}  // namespace ASL
