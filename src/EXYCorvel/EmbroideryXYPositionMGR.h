// The embroidery XY positioning's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "EXYI/IEmbroideryXYPositionMGR.h"
#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace EXYCorvel {

class EmbroideryXYPositionMGR : public SYMI::CIdleSubSystemMGR<EXYI::IEmbroideryXYPositionMGR> {
public:
    const char* getName() const override { return "EXY"; }
    std::uint32_t getDefaultPriority() const override { return 1; }
};

}  // namespace EXYCorvel
