// The out-operation of the combination's distortion along the seam, `SEW_COMBINATION_DISTORTION_Y`.
#pragma once

#include "SWC/COutOpControlLinkStep.h"

namespace SWC {

// The current stitch and the whole combination's snapshot follow before the default.
class COutOpCombinationDistortionY : public COutOpControlLinkStep {
public:
    explicit COutOpCombinationDistortionY(ISewingController* controller);

protected:
    void step(std::int32_t paramId) override;
};

}  // namespace SWC
