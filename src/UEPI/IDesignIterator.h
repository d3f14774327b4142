// A walk over designs.
#pragma once

#include "UEPI/IRCIterator.h"

namespace UEPI {

class IDesign;

class IDesignIterator : public IRCIterator {
public:
    virtual IDesign* getCurrent() = 0;
    // The current design, moving on; null at the end.
    virtual IDesign* next() = 0;
};

}  // namespace UEPI
