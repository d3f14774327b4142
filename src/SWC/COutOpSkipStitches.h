// The out-operation of `SEW_SKIP_STITCHES_COUNT`: the needle-bar clutch leaves stitches out.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

class CStitchManager;

// Only a machine with a needle-bar clutch skips stitches: without one
// nothing at all happens. With a count n the actions 0, n + 1, 2(n + 1),
// ... of the current segment are sewn and the others skipped, unless the
// segment has no more than n actions; the clutch is set for the current
// action and the stitch and snapshot follow. Changes also have the stitch
// manager post-process the combination.
class COutOpSkipStitches : public COutOperation {
public:
    explicit COutOpSkipStitches(ISewingController* controller);

    // Whether the current action is skipped for the count.
    static bool isStitchSkipped(std::int32_t count);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

private:
    void applyCount(std::int32_t paramId, bool postProcess);
    void requestPostProcessing();

    CStitchManager* m_stitchManager;
};

}  // namespace SWC
