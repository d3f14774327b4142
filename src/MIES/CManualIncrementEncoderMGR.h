// The knob encoders's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "MIEI/IManualIncrementEncoderMGR.h"

#include <cstdint>

namespace MIES {

class CManualIncrementEncoderMGR : public MIEI::IManualIncrementEncoderMGR {
public:
    const char* getName() const override { return "MIE"; }
    std::uint32_t getDefaultPriority() const override { return 11; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace MIES
