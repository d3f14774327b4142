// The embroidery thread-tension adjustment that the module design data start and raise when a stop is near.
#pragma once

#include "SYMI/CTokenRef.h"

namespace EMMCmd {

// Implemented by the embroidery thread-tension strategies; installed by the
// module generation and owned by the design data.
class IAdjustThreadTension {
public:
    virtual ~IAdjustThreadTension() = default;

    // The initialise step: the adjustment keeps the token until it is ready.
    virtual void start(SYMI::CTokenRef token) = 0;
    virtual void setTension(double tension) = 0;
};

}  // namespace EMMCmd
