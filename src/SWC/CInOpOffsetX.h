// The in-operation of the sideways offset of the pattern, `SEW_OFFSET_X`.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

// Refused while the machine runs in combination mode, and while it runs
// with more than two allowed needle ranges (`isChangeAllowedWhileRunning`):
// a refused request or increment is dropped without a message.
class CInOpOffsetX : public CInOperation {
public:
    explicit CInOpOffsetX(ISewingController* controller);

    // Standing, the needle position counts as not corrected any more.
    bool notifyChange(const PARI::CParameterRef& parameter) override;
    void onParameterChanged(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
