// The out-operation of `SEW_MODE_IS_COMBINATION`: a change of the flag switches the controller into or out of combination mode.
#pragma once

#include "SWC/COutOperation.h"

namespace SWC {

// True enters, false leaves combination mode; a flag without value changes
// nothing. The flag is then published as by default.
class COutOpToggleSingleCombiMode : public COutOperation {
public:
    explicit COutOpToggleSingleCombiMode(ISewingController* controller);

    void onCLChangeValue(std::int32_t paramId) override;
};

}  // namespace SWC
