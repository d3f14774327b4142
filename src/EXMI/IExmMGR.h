// The interface of the exception manager's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace EXMI {

class IExmMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IExmMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IExmMGR* getInstance();
};

}  // namespace EXMI
