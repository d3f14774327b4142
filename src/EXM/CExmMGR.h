// The exception manager's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "EXMI/IExmMGR.h"

#include <cstdint>

namespace EXM {

class CExmMGR : public EXMI::IExmMGR {
public:
    const char* getName() const override { return "EXM"; }
    std::uint32_t getDefaultPriority() const override { return 5; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace EXM
