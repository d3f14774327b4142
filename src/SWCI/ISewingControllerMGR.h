// The interface of the sewing controller's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace SWCI {

class ISewingControllerMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(ISewingControllerMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static ISewingControllerMGR* getInstance();
};

}  // namespace SWCI
