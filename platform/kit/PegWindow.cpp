/*
 * Paints a window from back to front: its own filled rectangle first, then its children on top.
 */
#include "kit/PegWindow.h"

#include "kit/L32Screen.h"

namespace {

constexpr PegColor kFrameColor = pegRgb(0, 0, 0);

}  // namespace

PegWindow::PegWindow(const PegRect& rect, std::uint16_t style) : PegThing(rect)
{
    setStyle(style);
}

void PegWindow::draw(const PegRect& invalid)
{
    // Without an installed screen only the window's own fill is skipped.
    if (L32Screen* const screen = PegThing::screen()) {
        PegBrush brush;
        brush.fillColor = m_fill;
        brush.lineColor = kFrameColor;
        brush.width = (getStyle() & kStyleThinFrame) != 0 ? 1 : 0;
        brush.flags = PegBrush::kFill;
        screen->rectangle(getRect(), brush);
    }
    drawChildren(invalid);
}
