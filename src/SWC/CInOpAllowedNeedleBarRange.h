// The in-operation that follows the needle ranges the machine allows, `VXK_ALLOWED_NEEDLE_BAR_RANGE`.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

// The allowed ranges change with the presser foot and the stitch plate.
// Each broadcast (and the current value when the broadcasts are switched
// on) recomputes the restricted X range, has the processor check the
// sewable range, lets the worker recompute the current stitch at once and
// refreshes the snapshot; the parameter itself is never written into the
// combination. The controller tells it when the machine starts and stops.
class CInOpAllowedNeedleBarRange : public CInOperation {
public:
    explicit CInOpAllowedNeedleBarRange(ISewingController* controller);

    // The broadcast: the steps above, then the snapshot is invalidated.
    bool notifyChange(const PARI::CParameterRef& parameter) override;
    // Both apply the store's current ranges again, without invalidating
    // the snapshot. Offered to callers that want to re-apply the ranges.
    void refresh() override;
    void resynchronize() override;
    virtual void applyNeedleBarRange(const PARI::CParameterRef& parameter);
    // Whether the start or stop changed the allowed range.
    virtual bool notifyMachineStarted();
    virtual bool notifyMachineStopped();

private:
    void applyRanges(std::int32_t paramId);
};

}  // namespace SWC
