// The in-operation of the current pattern's scale in X and Y: a request is held to the pattern's limits, or rounded, before it is written.
#pragma once

#include "SWC/CInOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_SCALE_X` and `SEW_SCALE_Y`. A request beyond the
// pattern's limits is written as the limit, one within them rounded to
// 0.0001; without limits in the combination it is written as it came.
class CInOpScaleXY : public CInOperation {
public:
    explicit CInOpScaleXY(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
    // Asserts: no delivery path hands a scale as an increment.
    void onParameterChanged(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
