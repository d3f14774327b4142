// The out-operation of the sideways balance, `SEW_BALANCE_X`.
#pragma once

#include "SWC/COutOpControlLinkStep.h"

namespace SWC {

// Only a machine with a fabric feed X moves sideways: without one nothing
// at all happens. Otherwise the worker's sideways-motion state is brought
// up to date and the current stitch and the snapshot of the current
// pattern follow before the default.
class COutOpBalanceX : public COutOpControlLinkStep {
public:
    explicit COutOpBalanceX(ISewingController* controller);

protected:
    bool serves() override;
    void step(std::int32_t paramId) override;
};

}  // namespace SWC
