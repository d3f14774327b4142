// The in-operation of `SEW_HEAD_FRAME_BUTTON_MODE`: whether the reverse key on the machine head means reverse sewing or back-stepping.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

// A broadcast with a value hands the mode to the controller, which switches
// the key's functions; nothing is written into the combination, and a
// broadcast without value changes nothing.
class CInOpHeadFrameButtonMode : public CInOperation {
public:
    explicit CInOpHeadFrameButtonMode(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
