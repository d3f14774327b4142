// The interface of the knob encoders' subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>

namespace MIEI {

class IManualIncrementEncoder;

class IManualIncrementEncoderMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IManualIncrementEncoderMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IManualIncrementEncoderMGR* getInstance();

    // The first encoder whose code equals the low 16 bits of `code`; null when none.
    virtual IManualIncrementEncoder* getEncoder(std::int32_t code) const = 0;
};

}  // namespace MIEI
