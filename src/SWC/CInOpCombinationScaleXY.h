// The in-operation of the whole combination's scale: every pattern's scale is multiplied by one ratio.
#pragma once

#include "SWC/CInOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_COMBINATION_SCALE_X` and `SEW_COMBINATION_SCALE_Y`. The
// combination's scale is written back as the common scale the patterns had
// before (0 to 1), so that the next request is again relative to it.
class CInOpCombinationScaleXY : public CInOperation {
public:
    explicit CInOpCombinationScaleXY(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
    // Rescales every pattern's `scaleId` by `scale` over their common scale
    // and answers that common scale in `scale`; a pattern of fixed scale (or
    // none with limits) leaves everything and `scale` as it was.
    void rescalePatterns(std::int32_t scaleId, float& scale);
};

}  // namespace SWC
