#include "UIM43/CUIWinEmbroidery.h"

#include "UIM43/CUISubAppEmbroidery.h"

namespace UIM43 {

CUIWinEmbroidery::CUIWinEmbroidery(CUISubAppEmbroidery* subApp) : CUISubAppWindow(subApp, "CUIWinEmbroidery", 157)
{
}

void CUIWinEmbroidery::createWindow(PegThing* parent)
{
    m_root.buildStandIn(parent, "Embroidery", UIF::CUIFColor(250, 226, 200, 0));
}

void CUIWinEmbroidery::close()
{
    m_root.close();
}

}  // namespace UIM43
