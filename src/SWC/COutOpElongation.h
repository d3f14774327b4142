// The out-operation of the elongation and the triple stitch: published after a post-processing pass is asked for.
#pragma once

#include "SWC/COutOpResizeXY.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_ELONGATION_FACTOR`, `SEW_ELONGATION_SIZE_FACTOR`,
// `SEW_ELONGATION_X`, `SEW_ELONGATION_Y` and `SEW_PATTERN_TRIPLE_STITCH`;
// it handles their changes as the resize factors' out-operation does.
class COutOpElongation : public COutOpResizeXY {
public:
    explicit COutOpElongation(ISewingController* controller);
};

}  // namespace SWC
