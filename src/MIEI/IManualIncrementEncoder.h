// A knob encoder as the manager hands it out; it has no operations of its own.
#pragma once

namespace MIEI {

class IManualIncrementEncoder {
public:
    virtual ~IManualIncrementEncoder() = default;
};

}  // namespace MIEI
