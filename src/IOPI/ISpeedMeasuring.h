// A point kind of the earlier hardware (speed measurement): only a target of the registry's deprecated getters.
#pragma once

#include "IOPI/IIOPoint.h"

namespace IOPI {

// No point of this system implements it.
class ISpeedMeasuring : public IIOPoint {
public:
    // The point that does the measuring for this one, if any. Default: null.
    virtual ISpeedMeasuring* getDelegate();
};

}  // namespace IOPI
