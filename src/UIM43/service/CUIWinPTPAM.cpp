/*
 * Asserts a non-null owner and otherwise builds nothing, so m_root stays empty and isOpen reports
 * false.
 */
#include "UIM43/service/CUIWinPTPAM.h"

#include "UIM43/service/CUISubAppService.h"

#include "OSSI/Assert.h"

namespace UIM43 {

CUIWinPTPAM::CUIWinPTPAM(CUISubAppService* subApp) : CUICSrcWinService(subApp), m_subApp(subApp)
{
    VXK_CHECK(subApp != nullptr, "CUIWinPTPAM", 128);
}

void CUIWinPTPAM::createWindow(PegThing* /*parent*/)
{
}

}  // namespace UIM43
