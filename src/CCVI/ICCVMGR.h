// The interface of the condition manager's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace CCVI {

class ICCVMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(ICCVMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static ICCVMGR* getInstance();
};

}  // namespace CCVI
