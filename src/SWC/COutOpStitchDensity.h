// The out-operation of the stitch density: every change of range, scope or value asks for a post-processing pass before it is published.
#pragma once

#include "SWC/COutOpResizeXY.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_STITCH_DENSITY` and `SEW_ELONGATION_SATIN_DENSITY`.
class COutOpStitchDensity : public COutOpResizeXY {
public:
    explicit COutOpStitchDensity(ISewingController* controller);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeScope(std::int32_t paramId) override;
};

}  // namespace SWC
