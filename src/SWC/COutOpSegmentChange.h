// The out-operation of `SEW_SEGMENT_CHANGE`: sets or clears the segment-change flags of the current pattern as its scope changes.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// A change of scope clears every segment change of the current pattern.
// Entering the scope sets them in a replay mode (1, 3, 7) unless the manual
// method alone is present, and clears them in every other mode.
class COutOpSegmentChange : public COutOperation {
public:
    explicit COutOpSegmentChange(ISewingController* controller);

    void onCLChangeScope(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;

    // Writes `value` as the default of the flag at the segment of the
    // current pattern, or with a negative segment at the pattern and each
    // of its segments; only where the flag exists. Nothing without a processor.
    void setSegmentChange(bool value, std::int32_t segment);
};

}  // namespace SWC
