// The interface of the key input control's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace KICI {

class IKeyInputControlMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IKeyInputControlMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IKeyInputControlMGR* getInstance();
};

}  // namespace KICI
