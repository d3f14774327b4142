// The in-operation that moves a pattern within the combination: `SEW_CHANGE_PATTERN_OFFSET_X`, `_Y` and their balances.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

// Only a combination has patterns to move: outside combination mode, and
// for a request without value, nothing happens.
class CInOpChangePatternOffset : public CInOperation {
public:
    explicit CInOpChangePatternOffset(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
    // The stitch manager hands the offset to the processor (which moves the
    // pattern), then the offset is written forced as a whole number.
    virtual void applyPatternOffset(const PARI::CParameterRef& parameter);
};

}  // namespace SWC
