// The in-operation of `SEW_MM_COUNTER_IS_ACTIVE`: switches the seam length to counting millimetres or to replaying the count.
#pragma once

#include "SWC/CInOpLengthControl.h"

namespace SWC {

// On gives mode 6 (counting), off mode 7 (replay), after the request was
// written; sewing starts again at the pattern of the millimetre counter. A
// combination without a mode or a request without value change nothing.
class CInOpActivateMmCounter : public CInOpLengthControl {
public:
    explicit CInOpActivateMmCounter(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
