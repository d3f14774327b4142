// The embroidery manager's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "EBYI/IEmbroideryMGR.h"

#include <cstdint>

namespace EBY {

class CEmbroideryMGR : public EBYI::IEmbroideryMGR {
public:
    const char* getName() const override { return "EBY"; }
    std::uint32_t getDefaultPriority() const override { return 13; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace EBY
