#include "UIM43/CUIWinSewing.h"

#include "UIM43/CUISubAppSewing.h"

namespace UIM43 {

CUIWinSewing::CUIWinSewing(CUISubAppSewing* subApp) : CUISubAppWindow(subApp, "CUIWinSewing", 148)
{
}

void CUIWinSewing::createWindow(PegThing* parent)
{
    m_root.buildStandIn(parent, "Sewing", UIF::CUIFColor(206, 226, 246, 0));
}

}  // namespace UIM43
