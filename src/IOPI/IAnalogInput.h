// An analog input point: a raw value in the point's own units, optionally filtered.
#pragma once

#include "IOPI/INumericIOPoint.h"

#include <cstdint>

namespace IOPI {

class IAnalogInput : public virtual INumericIOPoint {
public:
    // The current raw value (simulated points truncate toward zero).
    // `filterCount` is the number of samples the input may filter over
    // (simulated points ignore it). Answers whether it could be read.
    virtual bool read(std::int32_t& value, std::uint16_t filterCount) = 0;
};

}  // namespace IOPI
