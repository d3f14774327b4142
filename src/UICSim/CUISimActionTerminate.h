// The simulator panel's close button: ends the program through the system's orderly shut-down.
#pragma once

#include "UIF/IUIFActionCB.h"

namespace UICSim {

// Asks the system manager to shut down, as a termination signal does: the
// subsystems store what they keep and the program ends with exit code 0.
// Without a system manager it does nothing.
class CUISimActionTerminate : public UIF::IUIFActionCB {
public:
    void execute(UIF::CUIFWidget* widget) override;
};

}  // namespace UICSim
