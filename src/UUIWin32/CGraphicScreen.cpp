/*
 * Keeps an I/O point registered for as long as the object lives and makes off-screen screens on
 * request.
 */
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
    // Only an object that registered itself removes the name, and the manager may be gone by then.
    if (m_registered) {
        if (IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance()) {
            points->unregisterIOPoint(kPointName);
        }
    }
}

IOPI::ITempScreen32* CGraphicScreen::createTempScreen(const IOPI::SScreenRect& rect)
{
    constexpr std::int32_t kMin = -32768;
    constexpr std::int32_t kMax = 32767;
    // Equal edges pass, since the kit's rectangles include their right and bottom edges.
    if (rect.right < rect.left || rect.bottom < rect.top || rect.left < kMin || rect.top < kMin || rect.right > kMax ||
        rect.bottom > kMax) {
        return nullptr;
    }
    return new CTempScreen32Bit(PegRect(rect.left, rect.top, rect.right, rect.bottom));
}

}  // namespace UUIWin32
