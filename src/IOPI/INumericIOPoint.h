// A point with a numeric value range: digital and analog inputs and outputs, steppers and UARTs.
#pragma once

#include "IOPI/IIOPoint.h"

#include <cstdint>

namespace IOPI {

// `IIOPoint` is a virtual base, so one object may implement several point
// kinds and still have one identity in the registry.
class INumericIOPoint : public virtual IIOPoint {
public:
    // The upper limit of the value range (simulated points: "RangeMax", 1).
    virtual std::int32_t getMaxRange() = 0;
    // The lower limit of the value range (simulated points: "RangeMin", 0).
    virtual std::int32_t getMinRange() = 0;
};

}  // namespace IOPI
