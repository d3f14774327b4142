// The interface of the embroidery XY positioning's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace EXYI {

class IEmbroideryXYPositionMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IEmbroideryXYPositionMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IEmbroideryXYPositionMGR* getInstance();
};

}  // namespace EXYI
