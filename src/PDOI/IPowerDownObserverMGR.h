// The interface of the power-down observer's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace PDOI {

class IPowerDownObserver;

class IPowerDownObserverMGR : public SYMI::ISubSystemMGR {
public:
    // The observer's registration; null before the create step.
    virtual IPowerDownObserver* getPowerDownObserver() = 0;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IPowerDownObserverMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IPowerDownObserverMGR* getInstance();
};

}  // namespace PDOI
