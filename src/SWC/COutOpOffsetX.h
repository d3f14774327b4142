// The out-operation of the sideways offset, `SEW_OFFSET_X`.
#pragma once

#include "SWC/COutOpControlLinkStep.h"

#include <cstdint>

namespace SWC {

// Every control-link event first applies the offset: the worker takes it
// (its thread tension follows the needle's position, and the largest
// coordinate difference is computed again), the stitch and the snapshot of
// the current pattern follow and it is published; then the default of the
// event. Without processor only the default runs.
class COutOpOffsetX : public COutOpControlLinkStepWithRange {
public:
    using COutOpControlLinkStepWithRange::COutOpControlLinkStepWithRange;

protected:
    // Applies the offset.
    void step(std::int32_t paramId) override;
};

}  // namespace SWC
