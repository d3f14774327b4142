#include "UIM43/CUIWinSetup.h"

#include "UIM43/CUISubAppSetup.h"

#include "OSSI/Assert.h"

namespace UIM43 {

CUIWinSetup::CUIWinSetup(CUISubAppSetup* subApp) : CUICStpWinSetup(subApp), m_subApp(subApp)
{
    VXK_CHECK(subApp != nullptr, "CUIWinSetup", 127);
}

void CUIWinSetup::createWindow(PegThing* parent)
{
    m_root.buildStandIn(parent, "Setup", UIF::CUIFColor(226, 218, 244, 0));
}

}  // namespace UIM43
