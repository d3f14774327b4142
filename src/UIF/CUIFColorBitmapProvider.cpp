/*
 * Draws a framed, filled rectangle where a widget expects a picture, placed in the widget's client
 * area by m_placement. The size comes from setSize or, when missing, from the first widget drawn.
 */
#include "UIF/CUIFColorBitmapProvider.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <algorithm>

namespace UIF {

namespace {

constexpr int kInset = 5;

PegColor pegColorOf(const CUIFColor& colour)
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    colour.getRgb(red, green, blue);
    return pegRgb(red, green, blue);
}

// The clamp keeps a negative extent from wrapping to a huge unsigned size.
std::uint16_t sideOf(int extent)
{
    return static_cast<std::uint16_t>(std::clamp(extent, 0, 0xFFFF));
}

}  // namespace

void CUIFColorBitmapProvider::setSize(std::uint16_t width, std::uint16_t height)
{
    m_width = width;
    m_height = height;
}

void CUIFColorBitmapProvider::drawWithoutBitmap(PegThing* widget)
{
    L32Screen* screen = PegThing::screen();
    if (widget == nullptr || screen == nullptr) {
        return;
    }
    const PegRect client = widget->getClientRect();
    // One missing side replaces both, so a size of 40 x 0 loses its 40. A client from 0 to 99
    // gives 99 - 5 = 94. A client too small gives 0, and the size is worked out again at the next
    // draw.
    if (m_width < 1 || m_height < 1) {
        m_width = sideOf(client.right - client.left - kInset);
        m_height = sideOf(client.bottom - client.top - kInset);
    }
    PegBrush brush;
    brush.lineColor = pegColorOf(m_frame);
    brush.fillColor = pegColorOf(m_fill);
    brush.flags = PegBrush::kFill;
    brush.width = 1;
    screen->rectangle(m_placement.place(client, m_width, m_height), brush);
}

}  // namespace UIF
