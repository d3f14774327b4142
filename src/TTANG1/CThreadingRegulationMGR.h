// The thread-tension regulation's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "TTAI/IThreadTensionAdjustmentMGR.h"
#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace TTANG1 {

class CThreadingRegulationMGR : public SYMI::CIdleSubSystemMGR<TTAI::IThreadTensionAdjustmentMGR> {
public:
    const char* getName() const override { return "TTA"; }
    std::uint32_t getDefaultPriority() const override { return 1; }
};

}  // namespace TTANG1
