// The in-operation of the tapering length: a change moves it by at least the smallest step.
#pragma once

#include "SWC/CInOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_PATTERN_TAPERING_LENGTH`. A request that differs from the
// combination's length by more than 0.01 moves it by at least 0.3 in the
// requested direction; a millimetre counter that counted becomes a replay.
// Without a tapering length in the combination the request is written as
// it came.
class CInOpPatternTaperingLength : public CInOperation {
public:
    static constexpr double kMinStep = 0.3;

    explicit CInOpPatternTaperingLength(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
