// The main drive's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace UMS {

class CUpperMainShaftMGR : public SYMI::CIdleSubSystemMGR<> {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CUpperMainShaftMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CUpperMainShaftMGR* getInstance();

    const char* getName() const override { return "UMS"; }
    std::uint32_t getDefaultPriority() const override { return 13; }
};

}  // namespace UMS
