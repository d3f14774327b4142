// The command-script interpreter of the host link's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>

namespace CSI {

class CCommandScriptInterpreterMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CCommandScriptInterpreterMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CCommandScriptInterpreterMGR* getInstance();

    const char* getName() const override { return "CSI"; }
    std::uint32_t getDefaultPriority() const override { return 19; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace CSI
