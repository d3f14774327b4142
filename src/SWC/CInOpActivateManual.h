// The in-operation of `SEW_MANUAL_IS_ACTIVE`: switches the seam length to manual and back to the mode in force before.
#pragma once

#include "SWC/CInOpLengthControl.h"

namespace SWC {

// On: the starter remembers the mode in force and sewing starts at the
// manual pattern in mode 4; the request itself is not written. Off: the
// request is written and the starter restores the remembered mode. Both
// refresh the stitch snapshot. A combination without a mode parameter or a
// request without value change nothing.
class CInOpActivateManual : public CInOpLengthControl {
public:
    explicit CInOpActivateManual(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
