// The buttonhole length sensor's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "LMSI/ILengthMeasurementSystemMGR.h"
#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace LMSFum {

class CLengthMeasurementSystemMGR : public SYMI::CIdleSubSystemMGR<LMSI::ILengthMeasurementSystemMGR> {
public:
    const char* getName() const override { return "LMS"; }
    std::uint32_t getDefaultPriority() const override { return 5; }
};

}  // namespace LMSFum
