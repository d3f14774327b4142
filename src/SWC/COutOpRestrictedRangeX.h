// The out-operation of the restricted needle range: the current stitch and the snapshot follow a change before it is published.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_RESTRICTED_RANGE_X`.
class COutOpRestrictedRangeX : public COutOperation {
public:
    explicit COutOpRestrictedRangeX(ISewingController* controller);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
};

}  // namespace SWC
