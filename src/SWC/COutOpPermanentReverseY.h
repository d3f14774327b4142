// The out-operation of permanent reverse sewing, `SEW_PERMANENT_REVERSE_Y`, and whether the pattern allows it.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Permanent reverse is allowed unless the state output
// `SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED` is true. While allowed, the
// reverse flag is published with its iteration
// (`SEW_PERMANENT_REVERSE_ITERATION`, 0 to 1); while not, both are
// published without value and no stitch is updated.
class COutOpPermanentReverseY : public COutOperation {
public:
    explicit COutOpPermanentReverseY(ISewingController* controller);

    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;
    void onSOChangeValue(std::int32_t paramId) override;
    void onSOEnterScope(std::int32_t paramId) override;
    void onSOExitScope(std::int32_t paramId) override;

private:
    bool isAllowed();
    void publishIteration(bool reverse);
    void publishIterationLost();
    void clear();
    void publishIterationOfCurrent();
    void followStateOutput(std::int32_t paramId);
};

}  // namespace SWC
