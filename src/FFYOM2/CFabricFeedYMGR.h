// The fabric feed's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "FFYI/IFabricFeedYMGR.h"

#include <cstdint>

namespace FFYOM2 {

class CFabricFeedYMGR : public FFYI::IFabricFeedYMGR {
public:
    const char* getName() const override { return "FFY"; }
    std::uint32_t getDefaultPriority() const override { return 1; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace FFYOM2
