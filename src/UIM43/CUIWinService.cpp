#include "UIM43/CUIWinService.h"

#include "UIM43/CUISubAppService.h"

#include "OSSI/Assert.h"

namespace UIM43 {

CUIWinService::CUIWinService(CUISubAppService* subApp) : CUICSrcWinService(subApp), m_subApp(subApp)
{
    VXK_CHECK(subApp != nullptr, "CUIWinService", 127);
}

void CUIWinService::createWindow(PegThing* parent)
{
    m_root.buildStandIn(parent, "Service", UIF::CUIFColor(244, 238, 196, 0));
}

}  // namespace UIM43
