// The interface of the user-interface application's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace UICI {

class IUICMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IUICMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IUICMGR* getInstance();
};

}  // namespace UICI
