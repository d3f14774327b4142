// The out-operation of parameters that change the stitches' picture: the current stitch and the snapshot are updated before each is published.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_BALANCE_Y`, `SEW_BALANCE_UPPER_Y`, `SEW_DISTORTION_Y`,
// `SEW_PATTERN_TAPERING_ANGLE` and `SEW_PATTERN_TAPERING_CENTER_LINE_POSITION`.
// The snapshot is refreshed for the current pattern, or for the whole
// combination when made so.
class COutOpUpdateSnapShot : public COutOperation {
public:
    explicit COutOpUpdateSnapShot(ISewingController* controller, bool wholeCombination = false);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;
    void onSOChangeRange(std::int32_t paramId) override;
    void onSOChangeValue(std::int32_t paramId) override;

private:
    void updateSnapshot(std::int32_t paramId);

    bool m_wholeCombination;
};

}  // namespace SWC
