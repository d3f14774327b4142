// The interface of the embroidery manager's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace EBYI {

// Adds no operation to the subsystem manager; it fixes the name.
class IEmbroideryMGR : public SYMI::ISubSystemMGR {
public:
    const char* getName() const override { return "EBY"; }

    // Asserts ("IEmbroideryMGR" 46) when one is set and (47) with null; then
    // registers the manager with the system manager.
    static void setInstance(IEmbroideryMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IEmbroideryMGR* getInstance();
    // Empties the slot without deleting (tests that build several systems in one process).
    static void clearInstance();
};

}  // namespace EBYI
