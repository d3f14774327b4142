// The out-operation of the combination's scale: published with the range all patterns have in common.
#pragma once

#include "SWC/COutOpChangeHandlers.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_COMBINATION_SCALE_X` and `SEW_COMBINATION_SCALE_Y`. Its
// scope also offers the two make-same requests to the screens.
class COutOpCombinationScaleXY : public COutOpControlLinkChange {
public:
    using COutOpControlLinkChange::COutOpControlLinkChange;

    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

protected:
    // Publishes the combination's scale.
    void onCLChange(std::int32_t paramId) override;
};

}  // namespace SWC
