// The base of the simulator panel's window: a window adapter of the panel's sub-application that is also the window
// manager of the program's window, with the factories of the panel's models and actions.
#pragma once

#include "UICI/IUIWinAdapter.h"
#include "UUII/IUUIWindowManager.h"

#include <cstdint>
#include <string>

namespace UIF {
class CUIFValueModel;
class CUIFPresentationModel;
class IUIFActionCB;
class IUIFActionPosCB;
}  // namespace UIF

namespace UICSim {

class CSimFabricObserver;
class CUISimulation;

// Made and used on the window thread. Each factory answers a new object
// (count 0) that the widget given it retains.
class CUISimWin : public UICI::IUIWinAdapter, public UUII::IUUIWindowManager {
public:
    explicit CUISimWin(CUISimulation& app) : m_app(app) {}
    ~CUISimWin() override;

    // The panel is never closed.
    void close() override {}
    // Makes this window the window manager of the program's window; answers
    // whether it could.
    virtual bool installWindowManager() = 0;

    UIF::CUIFValueModel* createModelPFEItem(const std::string& itemId);
    UIF::IUIFActionPosCB* createActionKey(std::uint16_t keyCode, bool pressedState);
    UIF::IUIFActionCB* createActionEncoder(std::uint16_t encoderCode, std::int32_t delta);
    UIF::CUIFPresentationModel* createModelKeyLED(std::int32_t ledId);
    UIF::IUIFActionCB* createActionTerminate();
    UIF::IUIFActionCB* createActionOpenEbyStitchFolder();
    UIF::CUIFPresentationModel* createModelContextHelp();
    // The fabric model of the sub-application's fabric view (made on first
    // use); null without the view.
    UIF::CUIFValueModel* fabricModel();
    CSimFabricObserver* fabricObserver();

    CUISimulation& app() const { return m_app; }

private:
    CUISimulation& m_app;
};

}  // namespace UICSim
