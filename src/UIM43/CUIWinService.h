// The window of the service screen area over its sub-application; until its generated builder comes, `createWindow` shows the area's stand-in.
#pragma once

#include "UIM43/CUIWinRoot.h"

#include "UICSrc/CUICSrcWinService.h"

class PegThing;

namespace UIF {
class IUIFActionCB;
}

namespace UIM43 {

class CUISubAppService;

// A null sub-application asserts ("CUIWinService" 127).
class CUIWinService : public UICSrc::CUICSrcWinService {
public:
    explicit CUIWinService(CUISubAppService* subApp);

    // Builds the window on `parent`; when it is built already, only asks
    // for the redraw.
    void createWindow(PegThing* parent);
    void close() override { m_root.close(); }
    bool isOpen() const { return m_root.exists(); }
    PegThing* root() const { return m_root.root(); }
    CUISubAppService* subApp() const { return m_subApp; }
    // The owner's touch calibration as a click action; null when the owner
    // has none. Adds no reference: the button that takes it retains it.
    UIF::IUIFActionCB* calibrateTouchAction() const;

private:
    CUIWinRoot m_root;
    CUISubAppService* m_subApp;
};

}  // namespace UIM43
