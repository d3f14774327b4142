#include "UIM43/CUIWinSetup.h"

#include "UIM43/CUISubAppSetup.h"

namespace UIM43 {

CUIWinSetup::CUIWinSetup(CUISubAppSetup* subApp) : CUISubAppWindow(subApp, "CUIWinSetup", 127)
{
}

void CUIWinSetup::createWindow(PegThing* parent)
{
    m_root.buildStandIn(parent, "Setup", UIF::CUIFColor(226, 218, 244, 0));
}

}  // namespace UIM43
