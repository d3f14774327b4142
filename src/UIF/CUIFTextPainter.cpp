/*
 * Draws a text in one of two ways. It picks the text and measures it unwrapped in the first font;
 * a single line that fits is drawn at once. Otherwise a loop wraps it and steps down through
 * smaller fonts until the block fits or no smaller font is left. The space left for later items is
 * settled before that choice.
 */
#include "UIF/CUIFTextPainter.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace UIF {

namespace {

PegColor colorOf(const CUIFColor& color)
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    color.getRgb(red, green, blue);
    return pegRgb(red, green, blue);
}

// The rectangle narrowed by the placement's offsets on its anchored sides.
PegRect availableArea(const CUIFPlacement& placement, const PegRect& rect)
{
    PegRect area = rect;
    // A centred direction keeps its full extent, as its offset shifts the text and reserves no
    // margin.
    if (placement.horizontalMode() == 0) {
        area.left = static_cast<std::int16_t>(area.left + placement.horizontalOffset());
    } else if (placement.horizontalMode() == 2) {
        area.right = static_cast<std::int16_t>(area.right - placement.horizontalOffset());
    }
    if (placement.verticalMode() == 0) {
        area.top = static_cast<std::int16_t>(area.top + placement.verticalOffset());
    } else if (placement.verticalMode() == 2) {
        area.bottom = static_cast<std::int16_t>(area.bottom - placement.verticalOffset());
    }
    return area;
}

// Counts line breaks plus one, so an empty text has one line and "a\n" has two.
int linesIn(std::string_view text)
{
    int lines = 1;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
        }
    }
    return lines;
}

}  // namespace

std::string CUIFTextPainter::numberText(float value)
{
    const double whole = std::trunc(static_cast<double>(value));
    // For example 7.0 gives "7", 2.5 gives "3", -2.5 gives "-3" and -0.4 gives "0".
    const long shown = whole == static_cast<double>(value) ? static_cast<long>(whole) : std::lround(value);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld", shown);
    return buffer;
}

void CUIFTextPainter::draw(const CUIFTextDescriptor* descriptor, IUIFTextProvider* provider,
                           IUIFNumericValueProvider* numeric, const PegRect rect, PegRect* rest)
{
    // The early returns here and below leave `rest` unwritten, so the caller should give it a
    // value beforehand.
    L32Screen* const screen = PegThing::screen();
    if (descriptor == nullptr || screen == nullptr || !descriptor->color().isUsed()) {
        return;
    }
    std::string text;
    // The model's text first, then the descriptor's own, then the model's number: a descriptor with a text of its
    // own, even an empty one, shows no number.
    if (provider == nullptr) {
        provider = descriptor->textProvider();
    }
    if (provider != nullptr) {
        const char* shown = provider->text();
        // A provider without a text draws nothing; the number is not used in its place.
        if (shown == nullptr) {
            return;
        }
        text = shown;
    } else if (numeric != nullptr) {
        text = numberText(numeric->value());
    } else {
        return;
    }
    const PegFont* font = descriptor->font() != nullptr ? descriptor->font() : fontByIndex(0);
    const PegColor color = colorOf(descriptor->color());
    const CUIFPlacement& placement = descriptor->placement();
    const int width = textWidth(*font, text);
    const int textHeight = font->getHeight() * linesIn(text);
    PegRect remaining = rect;
    // `rest` follows from the unwrapped size in the first font, and wrapping or a smaller font
    // below does not change it.
    const PegRect box = placement.place(rect, width, textHeight, &remaining);
    if (rest != nullptr) {
        *rest = remaining;
    }
    // A text that leaves no space after its cut also goes to the loop, even when its width fits.
    if (text.find('\n') == std::string::npos && rect.width() >= width && !remaining.isEmpty()) {
        drawText(*screen, PegPoint{box.left, box.top}, text, *font, color);
        return;
    }
    const PegRect area = availableArea(placement, rect);
    for (;;) {
        std::vector<std::string> lines;
        // Goes into wrapText as the width limit and is compared with that limit again afterwards,
        // since a line may turn out wider.
        std::int32_t widest = area.width();
        std::int32_t height = 0;
        if (!wrapText(text.c_str(), font, widest, height, lines)) {
            // When wrapping fails, the whole text is treated as one line.
            lines.assign(1, text);
        }
        const int lineHeight = font->getHeight();
        const int blockHeight = lineHeight * static_cast<int>(lines.size());
        const PegFont* smaller = smallerFont(font);
        const bool fits = widest <= area.width() && blockHeight <= area.height();
        // smallerFont giving back the same font marks the smallest one; the text is then drawn
        // even if it does not fit, which ends the loop.
        if (fits || smaller == font) {
            // The top comes from the whole block and the left edge from each line's own width, so
            // centred or right-aligned lines align one by one. With top 10 and line height 12 they
            // start at 10, 22 and 34.
            const int top = placement.place(rect, widest, blockHeight).top;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const int left = placement.place(rect, textWidth(*font, lines[i]), blockHeight).left;
                drawText(*screen,
                         PegPoint{static_cast<std::int16_t>(left),
                                  static_cast<std::int16_t>(top + static_cast<int>(i) * lineHeight)},
                         lines[i], *font, color);
            }
            return;
        }
        font = smaller;
    }
}

}  // namespace UIF
