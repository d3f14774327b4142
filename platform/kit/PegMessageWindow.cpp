/*
 * Shows a titled box centred in a window that takes the pointer input of its whole area. Drawing
 * and hit testing both ask `getBoxRect` and `getOkRect`, so the button is pressed exactly where it
 * is painted. A press and release on the button lead to `close`, which has the window destroyed
 * first and reports the result afterwards.
 */
#include "kit/PegMessageWindow.h"

#include "kit/L32Screen.h"
#include "kit/PegFont.h"
#include "kit/PegPresentationManager.h"

namespace {

constexpr PegColor kBlack = pegRgb(0, 0, 0);
constexpr PegColor kWhite = pegRgb(255, 255, 255);
constexpr PegColor kTitleFill = pegRgb(40, 70, 140);
constexpr PegColor kButtonFill = pegRgb(220, 220, 220);
constexpr int kTitleHeight = 22;
constexpr int kMargin = 8;

void drawCentred(L32Screen& screen, const PegRect& rect, const std::string& text, const PegFont& font, PegColor color)
{
    // Half of the space left over goes in front. Text wider than the rectangle makes that
    // negative: 120 pixels in 100 start 10 pixels left of it.
    const int x = rect.left + (rect.width() - font.getTextWidth(text)) / 2;
    const int y = rect.top + (rect.height() - font.getHeight()) / 2;
    screen.text(PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, text, font, color);
}

}  // namespace

PegMessageWindow::PegMessageWindow(const PegRect& rect, std::string title, std::string text, std::uint16_t style)
    : PegWindow(rect, style), m_title(std::move(title)), m_text(std::move(text))
{
}

// Worked out on each call, so the box follows the window's rectangle. Edges are inclusive, hence
// the -1: a box 300 wide in a window 480 wide from 0 would span 90 to 389.
PegRect PegMessageWindow::getBoxRect() const
{
    const PegRect& whole = getRect();
    const int left = whole.left + (whole.width() - kBoxWidth) / 2;
    const int top = whole.top + (whole.height() - kBoxHeight) / 2;
    return PegRect(left, top, left + kBoxWidth - 1, top + kBoxHeight - 1);
}

PegRect PegMessageWindow::getOkRect() const
{
    if ((getStyle() & kStyleOk) == 0) {
        // Without the style bit the default rectangle stands for no button; `draw` asks `isEmpty`
        // before painting one.
        return PegRect();
    }
    const PegRect box = getBoxRect();
    const int left = box.left + (box.width() - kButtonWidth) / 2;
    const int bottom = box.bottom - kMargin;
    return PegRect(left, bottom - kButtonHeight + 1, left + kButtonWidth - 1, bottom);
}

void PegMessageWindow::close(int result)
{
    // Only the first call counts, so the handler cannot run twice even if destroying the window
    // leads back here.
    if (m_closing) {
        return;
    }
    m_closing = true;
    // The handler may show the next window: this one is gone for it.
    std::function<void(int)> handler = std::move(m_onClose);
    if (PegPresentationManager* const presentation = PegThing::presentation()) {
        presentation->destroy(this);
    }
    if (handler) {
        handler(result);
    }
}

int PegMessageWindow::message(const PegMessage& message)
{
    switch (message.type) {
    case PegMsg::kPointerDown:
        // Every touch over the parent ends here: nothing below takes it.
        m_okPressed = getOkRect().contains(message.point);
        return 1;
    case PegMsg::kPointerUp:
        if (m_okPressed && getOkRect().contains(message.point)) {
            m_okPressed = false;
            close(kResultOk);
        }
        m_okPressed = false;
        return 1;
    case PegMsg::kPointerMove:
        return 1;
    default:
        return PegWindow::message(message);
    }
}

// Paints the whole box whatever part is invalid, from back to front: the frame's fill would cover
// the title, text and button if it came later.
void PegMessageWindow::draw(const PegRect& /*invalid*/)
{
    L32Screen* const screen = PegThing::screen();
    if (screen == nullptr) {
        return;
    }
    const PegRect box = getBoxRect();
    PegBrush frame;
    frame.fillColor = getFillColor();
    frame.lineColor = kBlack;
    frame.flags = PegBrush::kFill;
    screen->rectangle(box, frame);
    // Starts one pixel inside the box to spare its border. For a box top of 100 the title fills
    // rows 101 to 122, 22 in all, and the text area starts at 123.
    const PegRect title(box.left + 1, box.top + 1, box.right - 1, box.top + kTitleHeight);
    PegBrush titleBrush;
    titleBrush.fillColor = kTitleFill;
    titleBrush.width = 0;
    titleBrush.flags = PegBrush::kFill;
    screen->rectangle(title, titleBrush);
    const PegFont& font = PegFont::builtin13();
    drawCentred(*screen, title, m_title, font, kWhite);
    const PegRect ok = getOkRect();
    // The text is centred in the space above the button, or down to the box's margin when there is
    // none.
    const int textBottom = ok.isEmpty() ? box.bottom - kMargin : ok.top - kMargin;
    drawCentred(*screen, PegRect(box.left + kMargin, title.bottom + 1, box.right - kMargin, textBottom), m_text, font,
                kBlack);
    if (!ok.isEmpty()) {
        PegBrush button;
        button.fillColor = kButtonFill;
        button.lineColor = kBlack;
        button.flags = PegBrush::kFill;
        screen->rectangle(ok, button);
        drawCentred(*screen, ok, "OK", font, kBlack);
    }
}
