// The out-operation of `SEW_TEMPORARY_REVERSE_Y`: the reverse key's flag turns the stitches round.
#pragma once

#include "SWC/COutOpControlLinkStep.h"

namespace SWC {

// With a processor the worker recomputes the current stitch (at once when
// the configuration's `HandleReverseSewingImmediately` says so) and the
// whole combination's snapshot follows; then the default.
class COutOpTemporaryReverseSewing : public COutOpControlLinkStep {
public:
    explicit COutOpTemporaryReverseSewing(ISewingController* controller);

protected:
    void step(std::int32_t paramId) override;
};

}  // namespace SWC
