// The simulator window's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "UUII/IUUIMGR.h"

#include <cstdint>

namespace UUIWin32 {

class CUUIWin32MGR : public UUII::IUUIMGR {
public:
    const char* getName() const override { return "UUI"; }
    std::uint32_t getDefaultPriority() const override { return 29; }
    bool isFlagged() const override { return true; }
    bool runsInWinThread() const override { return true; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace UUIWin32
