// The sewing controller's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "SWCI/ISewingControllerMGR.h"
#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace SWC {

class CSewingControllerMGR : public SYMI::CIdleSubSystemMGR<SWCI::ISewingControllerMGR> {
public:
    const char* getName() const override { return "SWC"; }
    std::uint32_t getDefaultPriority() const override { return 13; }
};

}  // namespace SWC
