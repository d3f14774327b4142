// The in-operation of a buttonhole's cutting-space width: increments are snapped to the resolution before they are added.
#pragma once

#include "SWC/CInOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_PATTERN_CUTTING_SPACE_WIDTH` ahead of the generic
// in-operation, which writes a change request as it came (the out-operation
// publishes it snapped); this one writes nothing for a change request.
class CInOpPatternCuttingSpaceWidth : public CInOperation {
public:
    explicit CInOpPatternCuttingSpaceWidth(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
    // The combination's width plus the snapped increment, within its limits;
    // dropped while the running machine allows no change.
    void onParameterChanged(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
