// The out-operation of the sideways offset, `SEW_OFFSET_X`.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Every control-link event first applies the offset: the worker takes it
// (its thread tension follows the needle's position, and the largest
// coordinate difference is computed again), the stitch and the snapshot of
// the current pattern follow and it is published; then the default of the
// event. Without processor only the default runs.
class COutOpOffsetX : public COutOperation {
public:
    explicit COutOpOffsetX(ISewingController* controller);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

private:
    void applyOffset(std::int32_t paramId);
};

}  // namespace SWC
