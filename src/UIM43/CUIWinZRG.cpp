#include "UIM43/CUIWinZRG.h"

#include "UIM43/CUISubAppZRG.h"

namespace UIM43 {

CUIWinZRG::CUIWinZRG(CUISubAppZRG* subApp) : CUISubAppWindow(subApp, "CUIWinZRG", 145)
{
}

void CUIWinZRG::createWindow(PegThing* parent)
{
    m_root.buildStandIn(parent, "StitchRegulator", UIF::CUIFColor(206, 238, 214, 0));
}

}  // namespace UIM43
