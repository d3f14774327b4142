// The power-down observer's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "PDOI/IPowerDownObserverMGR.h"

#include <cstdint>

namespace PDOOM2 {

class CPowerDownObserverMGR : public PDOI::IPowerDownObserverMGR {
public:
    const char* getName() const override { return "PDO"; }
    std::uint32_t getDefaultPriority() const override { return 0; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace PDOOM2
