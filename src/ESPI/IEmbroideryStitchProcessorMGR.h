// The interface of the embroidery stitch processor's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace ESPI {

class IEmbroideryStitchProcessorMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IEmbroideryStitchProcessorMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IEmbroideryStitchProcessorMGR* getInstance();
};

}  // namespace ESPI
