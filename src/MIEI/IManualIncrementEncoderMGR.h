// The interface of the knob encoders's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace MIEI {

class IManualIncrementEncoderMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IManualIncrementEncoderMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IManualIncrementEncoderMGR* getInstance();
};

}  // namespace MIEI
