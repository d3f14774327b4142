// The out-operation of `SEW_INSERT_SECURING_STITCHES`: a pattern that secures itself takes the securing chain out of the way.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Scope changes are published only for a current pattern that holds the
// parameter itself. A value true cancels the function chains (the pattern
// secures on its own), false attaches the securing chain's in-operation
// again, and so does leaving the scope. Then the default.
class COutOpInsertSecuringStitchesInSingleMode : public COutOperation {
public:
    explicit COutOpInsertSecuringStitchesInSingleMode(ISewingController* controller);

    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

private:
    bool isHeldByCurrentPattern(std::int32_t paramId);
};

}  // namespace SWC
