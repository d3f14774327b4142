// The out-operation of the combination's sideways distortion, `SEW_COMBINATION_DISTORTION_X`.
#pragma once

#include "SWC/COutOpControlLinkStep.h"

namespace SWC {

// Without a fabric feed X nothing at all happens. A distortion above
// 0.0001 either way moves the combination sideways (sideways-motion and
// transformation states); any value recommends the presser foot again. The
// stitch and the whole combination's snapshot follow before the default.
class COutOpCombinationDistortionX : public COutOpControlLinkStep {
public:
    static constexpr double kNoDistortion = 0.0001;

    explicit COutOpCombinationDistortionX(ISewingController* controller);

protected:
    bool serves() override;
    void step(std::int32_t paramId) override;
};

}  // namespace SWC
