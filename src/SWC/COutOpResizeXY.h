// The out-operation of a pattern's resize factors: a change asks the stitch manager for a post-processing pass before it is published.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_PATTERN_RESIZE_X` and `SEW_PATTERN_RESIZE_Y`; the base of
// the other out-operations whose changes need the pass.
class COutOpResizeXY : public COutOperation {
public:
    explicit COutOpResizeXY(ISewingController* controller);

    void onCLChangeValue(std::int32_t paramId) override;

protected:
    // Not forced: the stitch manager refuses it while the machine runs.
    void requestPostProcessing();
};

}  // namespace SWC
