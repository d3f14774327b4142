// The simulator panel's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace UICSimCorvel {

class CUICSimUIM43MGR : public SYMI::CIdleSubSystemMGR<> {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CUICSimUIM43MGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CUICSimUIM43MGR* getInstance();

    const char* getName() const override { return "CUICSimUIM43MGR"; }
    std::uint32_t getDefaultPriority() const override { return 29; }
    bool runsInWinThread() const override { return true; }
};

}  // namespace UICSimCorvel
