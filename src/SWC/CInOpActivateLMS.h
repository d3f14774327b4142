// The in-operation of `SEW_LMS_IS_ACTIVE`: switches the seam length to measuring by the sensor or to replaying what it measured.
#pragma once

#include "SWC/CInOpLengthControl.h"

namespace SWC {

// On asks for mode 5 (measuring), off for mode 1 (replay); a mode already
// in force, a combination without a mode or a request without value change
// nothing. Otherwise the request and the mode are written and sewing starts
// again at the pattern of the length measurement.
class CInOpActivateLMS : public CInOpLengthControl {
public:
    explicit CInOpActivateLMS(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
