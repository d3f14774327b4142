// The out-operation of the orientation angle of the combination and of a pattern.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Only a machine with a fabric feed X turns a pattern: without one nothing
// at all happens. Otherwise the sideways-motion and transformation states,
// the presser-foot recommendation, the stitch and the snapshot follow, the
// largest coordinate difference is computed again, and the worker takes
// the angle (its thread tension is published). A pattern of type 44 has no
// orientation of its own: entering or changing its scope publishes the
// angle without value.
class COutOpOrientationAngle : public COutOperation {
public:
    static constexpr std::int32_t kPatternTypeWithoutOrientation = 44;

    explicit COutOpOrientationAngle(ISewingController* controller);

    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

private:
    void applyAngle(std::int32_t paramId);
    // A scope entered or changed: the angle applied, then published (without
    // value for a pattern without orientation).
    void applyAngleInScope(std::int32_t paramId, bool entered);
    bool isPatternWithoutOrientation();
};

}  // namespace SWC
