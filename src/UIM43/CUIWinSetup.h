// The window of the setup screen area over its sub-application; until its generated builder comes, `createWindow` shows the area's stand-in.
#pragma once

#include "UIM43/CUIWinRoot.h"

#include "UICStp/CUICStpWinSetup.h"

class PegThing;

namespace UIM43 {

class CUISubAppSetup;

// A null sub-application asserts ("CUIWinSetup" 127).
class CUIWinSetup : public UICStp::CUICStpWinSetup {
public:
    explicit CUIWinSetup(CUISubAppSetup* subApp);

    // Builds the window on `parent`; when it is built already, only asks
    // for the redraw.
    void createWindow(PegThing* parent);
    void close() override { m_root.close(); }
    bool isOpen() const { return m_root.exists(); }
    PegThing* root() const { return m_root.root(); }
    CUISubAppSetup* subApp() const { return m_subApp; }

private:
    CUIWinRoot m_root;
    CUISubAppSetup* m_subApp;
};

}  // namespace UIM43
