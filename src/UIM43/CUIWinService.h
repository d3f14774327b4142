// The window of the service screen area over its sub-application; until its generated builder comes, `createWindow` shows the area's stand-in.
#pragma once

#include "UIM43/CUISubAppWindow.h"

#include "UICI/IUIWinAdapter.h"

class PegThing;

namespace UIM43 {

class CUISubAppService;

class CUIWinService : public CUISubAppWindow<UICI::IUIWinAdapter, CUISubAppService> {
public:
    explicit CUIWinService(CUISubAppService* subApp);

    // Builds the window on `parent`; when it is built already, only asks
    // for the redraw.
    void createWindow(PegThing* parent);
};

}  // namespace UIM43
