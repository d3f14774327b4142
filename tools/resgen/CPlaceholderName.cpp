/*
 * Works out the font, line breaks and pixel positions for a name inside a picture, without drawing
 * anything. The constructor does it all: it wraps the name in one font after another, and falls
 * back to cutting characters out of the middle. Only place() sets the font and the lines, so an
 * early return leaves the font null and the lines empty together. Wrapping and centring both
 * measure with textWidth(), so a line that wrap() accepted also lands inside the insets.
 */
#include "CPlaceholderName.h"

#include <algorithm>

namespace {

bool isBreakAfter(char c)
{
    return c == ' ' || c == '_' || c == '-';
}

}  // namespace

CPlaceholderName::CPlaceholderName(const std::string& name, int width, int height,
                                   const std::vector<const PegFontSegment*>& fonts)
{
    const int room = width - 2 * kInsetX;
    const int rows = height - 2 * kInsetY;
    if (name.empty() || room <= 0 || rows <= 0) {
        return;
    }
    // The whole name in the largest font that holds it.
    for (const PegFontSegment* font : fonts) {
        if (font == nullptr || font->height > rows) {
            continue;
        }
        const std::vector<std::string> lines = wrap(*font, name, room);
        // wrap() gives no lines when a character is wider than the room; without the empty test,
        // zero lines would count as fitting.
        if (!lines.empty() && static_cast<int>(lines.size()) * font->height <= rows) {
            place(*font, lines, width, height);
            return;
        }
    }
    // Else the longest shortened name that the smallest font that has room for a line holds.
    const PegFontSegment* smallest = nullptr;
    for (const PegFontSegment* font : fonts) {
        // Compares heights itself, so this choice does not depend on the order of the list; of
        // equal heights the first stays.
        if (font != nullptr && font->height <= rows && (smallest == nullptr || font->height < smallest->height)) {
            smallest = font;
        }
    }
    if (smallest == nullptr) {
        return;
    }
    const auto fits = [&](std::size_t kept, std::vector<std::string>& lines) {
        lines = wrap(*smallest, shortened(name, kept), room);
        return !lines.empty() && static_cast<int>(lines.size()) * smallest->height <= rows;
    };
    // Fewer kept characters never need more lines, so the longest that fits is found by halving.
    std::vector<std::string> lines;
    if (!fits(0, lines)) {
        return;
    }
    std::size_t low = 0;
    std::size_t high = name.size() - 1;
    while (low < high) {
        // Rounded up so that low = mid always moves on: with low 3 and high 4, rounding down would
        // try 3 for ever.
        const std::size_t mid = (low + high + 1) / 2;
        std::vector<std::string> trial;
        if (fits(mid, trial)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    // low has passed the test already; this call only fills the lines again, as each trial's were
    // dropped.
    fits(low, lines);
    place(*smallest, lines, width, height);
}

std::string CPlaceholderName::shown() const
{
    std::string text;
    for (const SLine& line : m_lines) {
        text += line.text;
    }
    return text;
}

int CPlaceholderName::textWidth(const PegFontSegment& font, std::string_view text)
{
    int width = 0;
    for (const char c : text) {
        int offset = 0;
        int glyph = 0;
        // The cast keeps bytes above 127 from reaching the lookup as negative numbers.
        if (font.findGlyph(static_cast<unsigned char>(c), offset, glyph) != nullptr ||
            font.findGlyph('?', offset, glyph) != nullptr) {
            width += glyph;
        }
    }
    return width;
}

std::vector<std::string> CPlaceholderName::wrap(const PegFontSegment& font, std::string_view text, int room)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        // The longest start of the rest that fits.
        std::size_t fitting = 0;
        int used = 0;
        while (fitting < text.size()) {
            const int next = textWidth(font, text.substr(fitting, 1));
            if (used + next > room) {
                break;
            }
            used += next;
            ++fitting;
        }
        if (fitting == 0) {
            return {};
        }
        std::size_t cut = fitting;
        if (fitting < text.size()) {
            // A break after a blank, '_' or '-' within the line keeps words together.
            for (std::size_t i = fitting; i > 1; --i) {
                if (isBreakAfter(text[i - 1])) {
                    cut = i;
                    break;
                }
            }
        }
        std::string_view line = text.substr(0, cut);
        while (!line.empty() && line.back() == ' ') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
    }
    return lines;
}

std::string CPlaceholderName::shortened(const std::string& name, std::size_t kept)
{
    // An odd count gives the extra character to the front: 5 kept of "abcdefgh" gives "abc..gh".
    const std::size_t head = (kept + 1) / 2;
    const std::size_t tail = kept / 2;
    return name.substr(0, head) + std::string(kEllipsis) + name.substr(name.size() - tail);
}

void CPlaceholderName::place(const PegFontSegment& font, const std::vector<std::string>& lines, int width, int height)
{
    // Keeps the caller's pointer, so the font must outlive this object.
    m_font = &font;
    const int block = static_cast<int>(lines.size()) * font.height;
    int y = (height - block) / 2;
    for (const std::string& text : lines) {
        SLine line;
        line.text = text;
        line.width = textWidth(font, text);
        line.x = (width - line.width) / 2;
        line.y = y;
        m_lines.push_back(line);
        y += font.height;
    }
}
