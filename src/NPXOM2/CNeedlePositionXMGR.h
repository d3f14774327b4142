// The needle-swing stepper's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "NPXI/INeedlePositionXMGR.h"

#include <cstdint>

namespace NPXOM2 {

class CNeedlePositionXMGR : public NPXI::INeedlePositionXMGR {
public:
    const char* getName() const override { return "NPX"; }
    std::uint32_t getDefaultPriority() const override { return 1; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace NPXOM2
