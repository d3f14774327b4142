// The out-operation of the combination's scale: published with the range all patterns have in common.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_COMBINATION_SCALE_X` and `SEW_COMBINATION_SCALE_Y`. Its
// scope also offers the two make-same requests to the screens.
class COutOpCombinationScaleXY : public COutOperation {
public:
    explicit COutOpCombinationScaleXY(ISewingController* controller);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

private:
    void publishCombinationScale(std::int32_t paramId);
};

}  // namespace SWC
