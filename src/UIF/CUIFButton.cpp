/*
 * Chooses the visual state of a button and paints its frame. `drawFrame` works on the current
 * visual aspect: it puts the pressed colour into the aspect's fill for the length of one drawing,
 * fills the rectangle, lets the method for the frame style draw the edges over the fill, and puts
 * the old fill back. Styles other than 4, 5 and 6 go to the base class, which runs inside the same
 * swap and so finds the pressed colour too.
 */
#include "UIF/CUIFButton.h"

#include "kit/L32Screen.h"

namespace UIF {

namespace {

constexpr PegColor kWhite = pegRgb(255, 255, 255);
constexpr PegColor kDarkGrey = pegRgb(98, 98, 98);
constexpr PegColor kBlack = pegRgb(0, 0, 0);
// This grey and the next serve as bevel shades when the fill gives no plain colour to compute them
// from.
constexpr PegColor kMidGrey = pegRgb(160, 160, 160);
constexpr PegColor kLightGrey = pegRgb(230, 230, 230);

struct SLine {
    int x1;
    int y1;
    int x2;
    int y2;
};

void drawLines(L32Screen& screen, std::initializer_list<SLine> lines, PegColor color)
{
    for (const SLine& line : lines) {
        screen.line(line.x1, line.y1, line.x2, line.y2, color);
    }
}

// Integer arithmetic that rounds down: 200 darkened by 28 percent is 200 * 72 / 100 = 144.
// `percent` must lie in 0 to 100 for the result to fit a byte.
std::uint8_t darkened(std::uint8_t channel, int percent)
{
    return static_cast<std::uint8_t>(channel * (100 - percent) / 100);
}

// Moves the channel towards 255: 100 lightened by 60 percent is 153 + 40 = 193, and 255 stays 255.
// Both terms round down, so the sum cannot pass 255 for percentages from 0 to 100.
std::uint8_t lightened(std::uint8_t channel, int percent)
{
    return static_cast<std::uint8_t>(percent * 255 / 100 + channel * (100 - percent) / 100);
}

}  // namespace

std::int32_t CUIFButton::stateNumber()
{
    if (isBeingPressed() && isEnabled()) {
        return findVisualAspect(6) != nullptr ? 6 : 2;
    }
    return CUIFClickable::stateNumber();
}

void CUIFButton::drawFrame()
{
    CUIFVisualAspect* const aspect = currentVisualAspect();
    if (aspect == nullptr || screen() == nullptr) {
        return;
    }
    // A copy, because the pressed colour is written into the aspect itself; every path from here
    // on must reach the restore at the end.
    const CUIFColor saved = aspect->fillColor();
    const std::uint32_t style = aspect->frameStyle();
    // A button without a fill gets no pressed colour, except in style 6.
    const bool pressedLook = isBeingPressed() && isEnabled() && (saved.isUsed() || style == 6);
    if (pressedLook) {
        aspect->fillColor().setRgb(kPressedRed, kPressedGreen, kPressedBlue);
    }
    const PegRect& r = getRect();
    switch (style) {
    case 4:
        fillFrame(r, aspect->fillColor());
        drawFrameStyle4(r);
        break;
    case 5:
        fillFrame(r, aspect->fillColor());
        drawFrameStyle5(r);
        break;
    case 6:
        fillFrame(r, aspect->fillColor());
        drawFrameStyle6(r, aspect->fillColor());
        break;
    default:
        CUIFClickable::drawFrame();
        break;
    }
    if (pressedLook) {
        aspect->fillColor() = saved;
    }
}

// Must run before the edge lines, which lie on the same rectangle and would be painted over. An
// unused fill leaves the background as it is.
void CUIFButton::fillFrame(const PegRect& r, const CUIFColor& fill)
{
    if (!fill.isUsed()) {
        return;
    }
    PegBrush brush;
    brush.fillColor = kitColor(fill);
    brush.flags = fill.blendFlags();
    brush.width = 0;
    screen()->rectangle(r, brush);
}

// White along the top and left, dark grey along the rest, corners cut by two pixels. The white
// stops one pixel before the grey begins: R - 3 against R - 2 at the top, B - 3 against B - 2 on
// the left.
void CUIFButton::drawFrameStyle4(const PegRect& r)
{
    const int L = r.left;
    const int T = r.top;
    const int R = r.right;
    const int B = r.bottom;
    drawLines(*screen(), {{R - 3, T, L + 2, T}, {L + 2, T, L, T + 2}, {L, T + 2, L, B - 3}, {L, T + 3, L + 3, T}},
              kWhite);
    drawLines(
        *screen(),
        {{R - 2, T, R, T + 2}, {R, T + 2, R, B - 2}, {R, B - 2, R - 2, B}, {R - 2, B, L + 2, B}, {L + 2, B, L, B - 2}},
        kDarkGrey);
}

// Eight segments in one colour form a closed outline with each corner cut by two pixels.
void CUIFButton::drawFrameStyle5(const PegRect& r)
{
    const int L = r.left;
    const int T = r.top;
    const int R = r.right;
    const int B = r.bottom;
    drawLines(*screen(),
              {{R - 2, T, L + 2, T},
               {L + 2, T, L, T + 2},
               {L, T + 2, L, B - 2},
               {R - 2, T, R, T + 2},
               {R, T + 2, R, B - 2},
               {R, B - 2, R - 2, B},
               {R - 2, B, L + 2, B},
               {L + 2, B, L, B - 2}},
              kDarkGrey);
}

// Black at the top and left and white at the bottom and right make the button look sunken. The
// shades in between come from `fill`, which is the pressed colour while `drawFrame` has it swapped
// in.
void CUIFButton::drawFrameStyle6(const PegRect& r, const CUIFColor& fill)
{
    const int L = r.left;
    const int T = r.top;
    const int R = r.right;
    const int B = r.bottom;
    const bool shaded = screen()->getWidth() > kBevelShadingMinWidth;
    // A blended fill mixes with what lies behind it, so its own channels would give wrong shades;
    // the fixed greys are used then.
    const bool plainFill = fill.isUsed() && fill.blendMode() == 0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    fill.getRgb(red, green, blue);
    auto darker = [&](int percent) {
        return plainFill ? pegRgb(darkened(red, percent), darkened(green, percent), darkened(blue, percent)) : kMidGrey;
    };
    auto lighter = [&](int percent) {
        return plainFill ? pegRgb(lightened(red, percent), lightened(green, percent), lightened(blue, percent))
                         : kLightGrey;
    };
    // Two dark rows inside the top left edge, the stronger one outside. A plain fill of 34, 153,
    // 255 gives 24, 110, 183 for the first.
    if (shaded) {
        drawLines(*screen(), {{R - 2, T + 1, L + 2, T + 1}, {L + 2, T + 1, L + 2, T + 2}, {L + 1, T + 2, L + 1, B - 2}},
                  darker(28));
        drawLines(*screen(), {{R - 1, T + 2, L + 3, T + 2}, {L + 2, T + 3, L + 2, B - 1}}, darker(12));
    }
    drawLines(
        *screen(),
        {{R, T + 2, R - 2, T}, {R - 2, T, L + 2, T}, {L + 2, T, L, T + 2}, {L, T + 2, L, B - 2}, {L, B - 2, L + 2, B}},
        kBlack);
    drawLines(*screen(), {{R, T + 3, R, B - 2}, {R, B - 2, R - 2, B}, {R - 2, B, L + 3, B}, {R, B - 3, R - 3, B}},
              kWhite);
    if (shaded) {
        drawLines(*screen(), {{R - 1, T + 3, R - 1, B - 3}, {R - 1, B - 3, R - 3, B - 1}, {R - 3, B - 1, L + 3, B - 1}},
                  lighter(60));
    }
}

}  // namespace UIF
