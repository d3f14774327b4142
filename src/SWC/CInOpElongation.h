// The in-operation of the elongation: written while the machine stands, the factor mirrored into the size factor.
#pragma once

#include "SWC/CInOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_ELONGATION_FACTOR`, `SEW_ELONGATION_SIZE_FACTOR`,
// `SEW_ELONGATION_X` and `SEW_ELONGATION_Y`. While the machine runs a
// request is dropped.
class CInOpElongation : public CInOperation {
public:
    explicit CInOpElongation(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
