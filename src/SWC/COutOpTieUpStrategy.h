// The out-operation of `SEW_PATTERN_TIE_UP_STRATEGY`: the pattern's way of tying up its first stitches.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// The worker takes the state output's strategy as its securing-stitch
// mode, and none once it left its scope. Then the default.
class COutOpTieUpStrategy : public COutOperation {
public:
    explicit COutOpTieUpStrategy(ISewingController* controller);

    void onSOChangeValue(std::int32_t paramId) override;
    void onSOEnterScope(std::int32_t paramId) override;
    void onSOExitScope(std::int32_t paramId) override;

private:
    void followStrategy(std::int32_t paramId);
};

}  // namespace SWC
