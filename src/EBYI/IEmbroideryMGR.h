// The interface of the embroidery manager's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace EBYI {

class IEmbroideryMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IEmbroideryMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IEmbroideryMGR* getInstance();
};

}  // namespace EBYI
