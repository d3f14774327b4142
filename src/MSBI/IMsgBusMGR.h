// The interface of the id-based message bus's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace MSBI {

class IMsgBus;

class IMsgBusMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IMsgBusMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IMsgBusMGR* getInstance();
    // Empties the slot; for tests that build several systems in one process.
    static void clearInstance();

    // The bus, or null before it was created and after it was terminated.
    virtual IMsgBus* getMsgBus() = 0;
};

}  // namespace MSBI
