// The in-operation of `SEW_STITCH_COUNTER_IS_ACTIVE`: switches the seam length to counting stitches or to replaying the count, or, where the first pattern carries no counting method, switches the counter off again.
#pragma once

#include "SWC/CInOpLengthControl.h"

namespace SWC {

// With a counting method in the first pattern, on gives mode 2 (counting)
// and off mode 3 (replay). Without one, the first request switches the
// counter on (mode 2, published true); asking for it on again while it
// counts or replays switches it off: mode 0, the counter published false
// and sewing again from the first pattern. A request without value changes
// nothing.
class CInOpActivateStitchCounter : public CInOpLengthControl {
public:
    explicit CInOpActivateStitchCounter(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;

private:
    // The first pattern holds one of the counting methods with a value.
    bool hasCountingMethod();
    void startAtCounterPattern();
};

}  // namespace SWC
