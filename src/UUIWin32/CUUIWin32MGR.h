// The user interface's subsystem manager: the graphic-screen point and the simulator window's start and end.
#pragma once

#include "UUII/IUUIMGR.h"

#include <cstdint>
#include <memory>

namespace UUIWin32 {

class CGraphicScreen;
class CSimTouchControl;

// Runs on the window thread. Create: the I/O point "ioGraphicScreen";
// initialise: hands a window adapter to the window thread, the step
// completing when the window exists; prepare termination: confirmed by the
// adapter; terminate: ends the window's loop and drops the point.
class CUUIWin32MGR : public UUII::IUUIMGR {
public:
    CUUIWin32MGR();
    ~CUUIWin32MGR() override;

    std::uint32_t getDefaultPriority() const override { return 29; }
    bool isFlagged() const override { return true; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override { return true; }
    bool doReadConfiguration() override { return true; }
    void doInitialize(SYMI::CTokenRef token) override;
    void prepareTermination(SYMI::CTokenRef token) override;
    void doTerminate() override;
    OMThread* winThread() override;

private:
    std::unique_ptr<CGraphicScreen> m_graphicScreen;
    // Installed as the touch control from the create step to the end.
    std::unique_ptr<CSimTouchControl> m_touchControl;
};

}  // namespace UUIWin32
