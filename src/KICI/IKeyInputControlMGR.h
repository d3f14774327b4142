// The interface of the key input control's subsystem manager.
#pragma once

#include "KICI/IKeyInputControl.h"
#include "SYMI/ISubSystemMGR.h"

namespace KICI {

class IKeyInputControlMGR : public SYMI::ISubSystemMGR {
public:
    // The running key input control; null before the create step and after
    // the terminate step. One handed out stays valid as long as the manager
    // (the terminate step stops it, it is freed with the manager).
    virtual IKeyInputControl* getKeyInputControl() = 0;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IKeyInputControlMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IKeyInputControlMGR* getInstance();
};

}  // namespace KICI
