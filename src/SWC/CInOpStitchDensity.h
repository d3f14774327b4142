// The in-operation of the stitch density: written only while the machine stands.
#pragma once

#include "SWC/CInOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_STITCH_DENSITY` and `SEW_ELONGATION_SATIN_DENSITY`.
class CInOpStitchDensity : public CInOperation {
public:
    explicit CInOpStitchDensity(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
