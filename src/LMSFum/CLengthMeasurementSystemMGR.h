// The buttonhole length sensor's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "LMSI/ILengthMeasurementSystemMGR.h"

#include <cstdint>

namespace LMSFum {

class CLengthMeasurementSystemMGR : public LMSI::ILengthMeasurementSystemMGR {
public:
    const char* getName() const override { return "LMS"; }
    std::uint32_t getDefaultPriority() const override { return 5; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace LMSFum
