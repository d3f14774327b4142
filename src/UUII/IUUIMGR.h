// The interface of the user interface's subsystem manager: the window thread's owner and the keeper of the window manager.
#pragma once

#include "UUII/IUUIWindowManager.h"
#include "SYMI/ISubSystemMGR.h"

#include <memory>

class OMThread;

namespace UUII {

// The screen size the application asks for: 320 x 240 until the
// user-interface application sets its own.
void setSharedScreenSize(int width, int height);
void getSharedScreenSize(int& width, int& height);

class IUUIMGR : public SYMI::ISubSystemMGR {
public:
    // Caption "UUIWin", the shared screen size, the kit's presentation
    // manager as root and pop-up parent.
    class CDefaultWindowManager : public IUUIWindowManager {
    public:
        const char* caption() override { return "UUIWin"; }
        void screenSize(int& width, int& height) override;
        PegThing* rootWidget() override;
        PegThing* popupParent() override;
        void windowCreated() override {}
    };

    IUUIMGR();
    ~IUUIMGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IUUIMGR* manager);
    // The user-interface manager (null when none is set); reports the use
    // to the system manager.
    static IUUIMGR* getInstance();
    static IUUIMGR* uiThreadOwner() { return getInstance(); }

    const char* getName() const override { return "UUI"; }
    bool runsInWinThread() const override { return true; }

    // The current window manager; the default one when none was set.
    IUUIWindowManager* windowManager();
    // Not owned; null returns to the default.
    void setWindowManager(IUUIWindowManager* manager) { m_windowManager = manager; }
    virtual OMThread* winThread() = 0;

private:
    std::unique_ptr<CDefaultWindowManager> m_defaultWindowManager;
    IUUIWindowManager* m_windowManager{nullptr};
};

}  // namespace UUII
