// The simulator panel's subsystem manager: makes the panel's sub-application and window, installs the window as the
// program window's manager and drives the sub-application through the system's life cycle on the window thread.
#pragma once

#include "PFEI/CMsgPFEChangeItemValue.h"
#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace UICSim {
class CUISimulation;
}

namespace UICSimCorvel {

class CUIWinSimulation;

class CUICSimUIM43MGR : public SYMI::ISubSystemMGR, public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender {
public:
    CUICSimUIM43MGR();
    ~CUICSimUIM43MGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CUICSimUIM43MGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CUICSimUIM43MGR* getInstance();

    const char* getName() const override { return "CUICSimUIM43MGR"; }
    std::uint32_t getDefaultStackSize() const override { return 0; }
    std::uint32_t getDefaultPriority() const override { return 29; }
    bool runsInWinThread() const override { return true; }

    // The sub-application (built at once) and the window over it.
    void doCreateSubSystem() override;
    // With the UI thread's owner: activates the sub-application and installs
    // the window as the window manager, before the window is opened.
    bool doResolveRelations() override;
    bool doReadConfiguration() override { return true; }
    // Attaches the sub-application to the window thread and initialises it;
    // without the thread or the attachment the token fails.
    void doInitialize(SYMI::CTokenRef token) override;
    void prepareTermination(SYMI::CTokenRef token) override;
    void doStart() override;
    void doTerminate() override;

    UICSim::CUISimulation* application() const { return m_app.get(); }
    CUIWinSimulation* window() const { return m_window.get(); }

private:
    std::unique_ptr<UICSim::CUISimulation> m_app;
    std::unique_ptr<CUIWinSimulation> m_window;
};

}  // namespace UICSimCorvel
