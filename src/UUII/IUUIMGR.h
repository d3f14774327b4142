// The interface of the simulator window's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace UUII {

class IUUIMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IUUIMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IUUIMGR* getInstance();
};

}  // namespace UUII
