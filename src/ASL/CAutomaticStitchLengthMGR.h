// The stitch regulator's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace ASL {

class CAutomaticStitchLengthMGR : public SYMI::CIdleSubSystemMGR<> {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CAutomaticStitchLengthMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CAutomaticStitchLengthMGR* getInstance();

    const char* getName() const override { return "ASL"; }
    std::uint32_t getDefaultPriority() const override { return 9; }
};

}  // namespace ASL
