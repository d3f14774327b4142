// A stepper that can also run a list of microstep moves.
#pragma once

#include "IOPI/IStepper.h"

#include <cstdint>
#include <vector>

namespace IOPI {

class IInterruptCB;

class IExtendedStepper : public IStepper {
public:
    // `repetitions` times one microstep move per entry of `list` (only their
    // number counts) in steps of the size `mode` selects, with the phase set
    // first when `setPhase`; then `onInterrupt` of `callback` when given.
    // The two `reserved` values are ignored.
    virtual bool executeStepList(IInterruptCB* callback, const std::vector<std::int32_t>& list, std::int32_t mode,
                                 std::int32_t reserved, bool forward, std::int32_t repetitions, bool setPhase,
                                 std::int32_t phase, std::int32_t reserved2, std::int32_t reserved3) = 0;
};

}  // namespace IOPI
