// The window of the stitch-regulator screen area over its sub-application; until its generated builder comes, `createWindow` shows the area's stand-in.
#pragma once

#include "UIM43/CUISubAppWindow.h"

#include "UICSew/CUICSewWin.h"

class PegThing;

namespace UIM43 {

class CUISubAppZRG;

class CUIWinZRG : public CUISubAppWindow<UICSew::CUICSewWin, CUISubAppZRG> {
public:
    explicit CUIWinZRG(CUISubAppZRG* subApp);

    // Builds the window on `parent`; when it is built already, only asks
    // for the redraw.
    void createWindow(PegThing* parent);
};

}  // namespace UIM43
