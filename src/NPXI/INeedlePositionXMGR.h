// The interface of the needle-swing stepper's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace NPXI {

class INeedlePositionXMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(INeedlePositionXMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static INeedlePositionXMGR* getInstance();
};

}  // namespace NPXI
