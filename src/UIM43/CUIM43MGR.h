// The user-interface application's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "UICI/IUICMGR.h"

#include <cstdint>

namespace UIM43 {

class CUIM43MGR : public UICI::IUICMGR {
public:
    const char* getName() const override { return "UIC"; }
    std::uint32_t getDefaultPriority() const override { return 30; }
    bool isFlagged() const override { return true; }
    bool runsInWinThread() const override { return true; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace UIM43
