// The key input control's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "KICI/IKeyInputControlMGR.h"

#include <cstdint>

namespace KICS {

class CKeyInputControlMGR : public KICI::IKeyInputControlMGR {
public:
    const char* getName() const override { return "KIC"; }
    std::uint32_t getDefaultPriority() const override { return 11; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace KICS
