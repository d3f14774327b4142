// The sewing controller's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "SWCI/ISewingControllerMGR.h"

#include <cstdint>

namespace SWC {

class CSewingControllerMGR : public SWCI::ISewingControllerMGR {
public:
    const char* getName() const override { return "SWC"; }
    std::uint32_t getDefaultPriority() const override { return 13; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace SWC
