// The out-operation of a pattern's scale in X and Y: snapped to the resolution, held within its limits and published with the combination's scale of the same axis.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_SCALE_X` and `SEW_SCALE_Y`. Every change lets the worker
// recompute the current stitch and the thread tension.
class COutOpScaleXY : public COutOperation {
public:
    explicit COutOpScaleXY(ISewingController* controller);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;

    // The scale to publish: the combination's control link snapped, with
    // its DEFAULT inside its limits; null without one. Publishes the
    // combination's scale of the same axis on the way.
    PARI::CParameterRef buildScale(std::int32_t paramId);

private:
    void publishScale(std::int32_t paramId);
};

}  // namespace SWC
