#include "UIM43/CUIWinService.h"

#include "UIM43/CUIActionCalibrateTouch.h"
#include "UIM43/CUISubAppService.h"

#include "OSSI/Assert.h"

namespace UIM43 {

CUIWinService::CUIWinService(CUISubAppService* subApp) : CUICSrcWinService(subApp), m_subApp(subApp)
{
    VXK_CHECK(subApp != nullptr, "CUIWinService", 127);
}

UIF::IUIFActionCB* CUIWinService::calibrateTouchAction() const
{
    // Repeats the constructor's null test, so a window without an owner yields no action.
    if (m_subApp == nullptr) {
        return nullptr;
    }
    UICI::IUIAction* action = m_subApp->touchCalibration();
    return action;
}

void CUIWinService::createWindow(PegThing* parent)
{
    m_root.buildStandIn(parent, "Service", UIF::CUIFColor(244, 238, 196, 0));
}

}  // namespace UIM43
