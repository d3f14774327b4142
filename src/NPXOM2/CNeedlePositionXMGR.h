// The needle-swing stepper's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "NPXI/INeedlePositionXMGR.h"
#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace NPXOM2 {

class CNeedlePositionXMGR : public SYMI::CIdleSubSystemMGR<NPXI::INeedlePositionXMGR> {
public:
    const char* getName() const override { return "NPX"; }
    std::uint32_t getDefaultPriority() const override { return 1; }
};

}  // namespace NPXOM2
