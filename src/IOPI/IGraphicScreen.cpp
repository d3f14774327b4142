#include "IOPI/IGraphicScreen.h"

namespace IOPI {

bool IGraphicScreen::getFrameBuffer(std::uint32_t*& /*data*/, std::int32_t& /*width*/, std::int32_t& /*height*/)
{
    return false;
}

ITempScreen32* IGraphicScreen::getScreen()
{
    return nullptr;
}

bool IGraphicScreen::isShown()
{
    return false;
}

ITempScreen32* IGraphicScreen::createTempScreen(const SScreenRect& /*rect*/)
{
    return nullptr;
}

}  // namespace IOPI
