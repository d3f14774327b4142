#include "UUIWin32/CGraphicScreen.h"

#include "UUIWin32/CTempScreen32Bit.h"
#include "IOPI/IIOPointMGR.h"
#include "OSSI/Assert.h"

namespace UUIWin32 {

CGraphicScreen::CGraphicScreen()
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr) {
        ::assertionFailed("CGraphicScreen", 1);
        return;
    }
    points->registerIOPoint(kPointName, this);
    m_registered = true;
}

CGraphicScreen::~CGraphicScreen()
{
    if (m_registered) {
        if (IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance()) {
            points->unregisterIOPoint(kPointName);
        }
    }
}

bool CGraphicScreen::getFrameBuffer(const std::uint8_t*& data, std::int32_t& width, std::int32_t& height)
{
    data = nullptr;
    width = 0;
    height = 0;
    return false;
}

L32Screen* CGraphicScreen::createTempScreen(const PegRect& rect)
{
    return new CTempScreen32Bit(rect);
}

}  // namespace UUIWin32
