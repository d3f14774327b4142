// The out-operation of the tapering length: its lower limit follows the pattern's first and last segment, and the length is kept on a grid of 0.3.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_PATTERN_TAPERING_LENGTH`. Every control-link event first
// recomputes the limits and the value in the combination, publishes, and
// then lets the worker recompute the current stitch. A manual pattern
// entering the scope publishes the length without value.
class COutOpPatternTaperingLength : public COutOperation {
public:
    // The shortest middle part and the grid of the length.
    static constexpr double kMinLength = 0.3;

    explicit COutOpPatternTaperingLength(ISewingController* controller);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

    void recomputeLimits();
};

}  // namespace SWC
