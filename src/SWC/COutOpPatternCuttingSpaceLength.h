// The out-operation of a buttonhole's cutting-space length: a pattern that has a darning length publishes that instead.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_PATTERN_CUTTING_SPACE_LENGTH`. When the combination holds
// a darning length, the cutting-space length's layers are copied into it
// and the darning length is published in its place.
class COutOpPatternCuttingSpaceLength : public COutOperation {
public:
    explicit COutOpPatternCuttingSpaceLength(ISewingController* controller);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;

    // The id to publish: the darning length's when the combination has one.
    std::int32_t redirectToDarningLength(std::int32_t paramId);
};

}  // namespace SWC
