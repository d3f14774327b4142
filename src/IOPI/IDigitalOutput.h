// A digital output point: one level written at a time.
#pragma once

#include "IOPI/INumericIOPoint.h"

#include <cstdint>

namespace IOPI {

// The numeric range gives the "on" level (max) and the "off" level (min).
class IDigitalOutput : public virtual INumericIOPoint {
public:
    // Answers whether the level was written.
    virtual bool write(std::uint32_t value) = 0;
};

}  // namespace IOPI
