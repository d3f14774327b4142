// The condition manager's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "CCVI/ICCVMGR.h"

#include <cstdint>

namespace CCV {

class CCCVMGR : public CCVI::ICCVMGR {
public:
    const char* getName() const override { return "CCV"; }
    std::uint32_t getDefaultPriority() const override { return 20; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace CCV
