// The fabric feed's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "FFYI/IFabricFeedYMGR.h"
#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace FFYOM2 {

class CFabricFeedYMGR : public SYMI::CIdleSubSystemMGR<FFYI::IFabricFeedYMGR> {
public:
    const char* getName() const override { return "FFY"; }
    std::uint32_t getDefaultPriority() const override { return 1; }
};

}  // namespace FFYOM2
