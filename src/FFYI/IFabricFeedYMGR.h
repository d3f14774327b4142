// The interface of the fabric feed's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace FFYI {

class IFabricFeedYMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IFabricFeedYMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IFabricFeedYMGR* getInstance();
};

}  // namespace FFYI
