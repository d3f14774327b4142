// The embroidery stitch processor's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "ESPI/IEmbroideryStitchProcessorMGR.h"
#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace ESP {

class CEmbroideryStitchProcessorMGR : public SYMI::CIdleSubSystemMGR<ESPI::IEmbroideryStitchProcessorMGR> {
public:
    const char* getName() const override { return "ESP"; }
    std::uint32_t getDefaultPriority() const override { return 20; }
};

}  // namespace ESP
