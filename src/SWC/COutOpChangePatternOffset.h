// The out-operation of a pattern's offset within the combination: `SEW_CHANGE_PATTERN_OFFSET_X`, `_Y` and their balances.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// The balances (404, 405) only mean something while the offset is active,
// that is while 382 or 383 holds a whole number other than 0. Testing that
// has a side effect: an inactive offset sets both balances back to 0 in
// the combination (quietly) and publishes them without value.
class COutOpChangePatternOffset : public COutOperation {
public:
    explicit COutOpChangePatternOffset(ISewingController* controller);

    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

private:
    bool isOffsetActive();
    void handleChange(std::int32_t paramId);
};

}  // namespace SWC
