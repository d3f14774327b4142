// The safety circuit of the main drive's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace USSOM2 {

class CUpperShaftSecurityMGR : public SYMI::CIdleSubSystemMGR<> {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CUpperShaftSecurityMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CUpperShaftSecurityMGR* getInstance();

    const char* getName() const override { return "USS"; }
    std::uint32_t getDefaultPriority() const override { return 11; }
};

}  // namespace USSOM2
