// The accessor of the production-test controller's manager: the controller is no part of this machine, so nobody registers one.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace SRCI {

// The start-up mode investigation answers the production test's question
// itself while `getInstance` answers null.
class IProductionTestMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with
    // the system manager.
    static void setInstance(IProductionTestMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IProductionTestMGR* getInstance();
};

}  // namespace SRCI
