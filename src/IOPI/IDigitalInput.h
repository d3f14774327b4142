// A digital input point: its value and a callback on every change.
#pragma once

#include "IOPI/INumericIOPoint.h"

#include <cstdint>

namespace IOPI {

class IInterruptCB;

class IDigitalInput : public virtual INumericIOPoint {
public:
    // The current value: 0 or 1 for plain inputs (simulated inputs may add
    // edge bits). Answers whether it could be read.
    virtual bool read(std::int32_t& value) = 0;
    // `onInterrupt` of `callback` is called on every change of the input; one
    // callback per input, a second registration replaces the first.
    virtual bool registerInterruptCB(IInterruptCB* callback) = 0;
    // Removes the callback when it is the registered one (false otherwise).
    // Default: asserts, false.
    virtual bool unregisterInterruptCB(IInterruptCB* callback);
};

}  // namespace IOPI
