// The interface of the machine controller's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace MACI {

class IMachineControllerMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IMachineControllerMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IMachineControllerMGR* getInstance();
};

}  // namespace MACI
