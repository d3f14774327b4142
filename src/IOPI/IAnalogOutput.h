// An analog output point: a raw value in the point's own units.
#pragma once

#include "IOPI/INumericIOPoint.h"

#include <cstdint>

namespace IOPI {

class IAnalogOutput : public virtual INumericIOPoint {
public:
    // Answers whether the value was written.
    virtual bool write(std::uint32_t value) = 0;
};

}  // namespace IOPI
