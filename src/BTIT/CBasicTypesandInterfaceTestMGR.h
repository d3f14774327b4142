// The basic-types self test's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>

namespace BTIT {

class CBasicTypesandInterfaceTestMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CBasicTypesandInterfaceTestMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CBasicTypesandInterfaceTestMGR* getInstance();

    const char* getName() const override { return "BTIT"; }
    std::uint32_t getDefaultPriority() const override { return 20; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace BTIT
