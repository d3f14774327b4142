// The out-operation of `SEW_BACK_STEPPING`: the processor steps back through the stitches while the flag holds.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// With a processor, each change and the exit hand the flag to the
// processor's back-stepping and let the worker recompute the current stitch
// (at once when the configuration's `HandleBacksteppingImmediately` says
// so; the snapshot is not refreshed); entering the scope only hands the
// flag over. Then the default.
class COutOpBackStepping : public COutOperation {
public:
    explicit COutOpBackStepping(ISewingController* controller);

    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

private:
    void applyBackStepping(std::int32_t paramId);
};

}  // namespace SWC
