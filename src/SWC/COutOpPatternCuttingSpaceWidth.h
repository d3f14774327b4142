// The out-operation of a buttonhole's cutting-space width: published snapped to the resolution.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_PATTERN_CUTTING_SPACE_WIDTH`.
class COutOpPatternCuttingSpaceWidth : public COutOperation {
public:
    explicit COutOpPatternCuttingSpaceWidth(ISewingController* controller);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;

private:
    void publishSnapped(std::int32_t paramId);
};

}  // namespace SWC
