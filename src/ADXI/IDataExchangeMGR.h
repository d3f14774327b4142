// The interface of the host data exchange's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace ADXI {

class IDataExchangeMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IDataExchangeMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IDataExchangeMGR* getInstance();
};

}  // namespace ADXI
