// The out-operation of a pattern's sideways distortion, `SEW_DISTORTION_X`.
#pragma once

#include "SWC/COutOpControlLinkStep.h"

namespace SWC {

// Without a fabric feed X nothing at all happens. With a distortion value
// the pattern moves sideways: the worker's sideways-motion and
// transformation states are updated and the presser foot recommended
// again; in any case the current stitch and the snapshot of the current
// pattern follow before the default.
class COutOpDistortionX : public COutOpControlLinkStep {
public:
    explicit COutOpDistortionX(ISewingController* controller);

protected:
    bool serves() override;
    void step(std::int32_t paramId) override;
};

}  // namespace SWC
