// The window of the setup screen area over its sub-application; until its generated builder comes, `createWindow` shows the area's stand-in.
#pragma once

#include "UIM43/CUISubAppWindow.h"

#include "UICI/IUIWinAdapter.h"

class PegThing;

namespace UIM43 {

class CUISubAppSetup;

class CUIWinSetup : public CUISubAppWindow<UICI::IUIWinAdapter, CUISubAppSetup> {
public:
    explicit CUIWinSetup(CUISubAppSetup* subApp);

    // Builds the window on `parent`; when it is built already, only asks
    // for the redraw.
    void createWindow(PegThing* parent);
};

}  // namespace UIM43
