/*
 * Measures text and lays out glyph boxes, choosing by `m_segments`: set, the glyph strips answer;
 * null, the stroke font of stb_easy_font does, multiplied by the scale. Character codes are turned
 * into bytes before they reach the stroke font. The shared fonts are built on first use and live
 * until the program ends, so references to them can be kept.
 */
#include "kit/PegFont.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <cmath>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

// The built-in fonts' file bytes, generated at build time.
extern const std::uint8_t pegBuiltinFont13[];
extern const std::size_t pegBuiltinFont13Size;
extern const std::uint8_t pegBuiltinFont16[];
extern const std::size_t pegBuiltinFont16Size;

namespace {

// One vertex of the stroke font's output: x, y, z and a colour.
struct SVertex {
    float x;
    float y;
    float z;
    unsigned char color[4];
};
// The library writes its vertices as raw 16-byte records into a buffer of this type, so any
// padding would misplace every corner after the first.
static_assert(sizeof(SVertex) == 16);

constexpr int kLineHeight = 12;

}  // namespace

int PegFont::getHeight() const
{
    if (m_segments != nullptr) {
        return m_segments->height;
    }
    // Stroke lines are 12 units high: 12 pixels at scale 1, 24 at scale 2.
    return kLineHeight * m_scale;
}

int PegFont::getTextWidth(std::string_view text) const
{
    if (m_segments != nullptr) {
        return glyphTextWidth(text);
    }
    // The library reads up to a terminating zero, which a string_view need not have; the copy
    // supplies it. A zero byte inside the text ends the measuring there.
    std::string copy(text);
    return stb_easy_font_width(copy.data()) * m_scale;
}

int PegFont::getTextWidth(std::u32string_view text) const
{
    if (m_segments != nullptr) {
        return glyphTextWidth(text);
    }
    return getTextWidth(std::string_view(strokeBytes(text)));
}

std::string PegFont::strokeBytes(std::u32string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text) {
        // One code gives exactly one byte, so the character count stays the same: 0xE9 stays the
        // byte 0xE9, while 0x20AC becomes '?'.
        bytes.push_back(c <= 0xFF ? static_cast<char>(static_cast<unsigned char>(c)) : '?');
    }
    return bytes;
}

int PegFont::layoutBoxes(std::string_view text, int* boxes, int maxBoxes)
{
    std::string copy(text);
    // On the heap for the same reason as the boxes (see forEachBox).
    static thread_local std::vector<SVertex> vertices;
    vertices.resize(2048 * 4);
    const int quads = stb_easy_font_print(0.0f, 0.0f, copy.data(), nullptr, vertices.data(),
                                          static_cast<int>(vertices.size() * sizeof(SVertex)));
    const int count = std::min(quads, maxBoxes);
    for (int i = 0; i < count; ++i) {
        const SVertex* q = vertices.data() + i * 4;
        // Each quad is an axis-aligned box: corner 0 top-left, corner 2 bottom-right (exclusive).
        boxes[i * 4 + 0] = static_cast<int>(std::lround(q[0].x));
        boxes[i * 4 + 1] = static_cast<int>(std::lround(q[0].y));
        // The library's right and bottom edges are exclusive, the boxes inclusive. A quad from x 2
        // to 5 becomes 2 to 4, which `forEachBox` at scale 2 widens to pixels 4 to 9.
        boxes[i * 4 + 2] = static_cast<int>(std::lround(q[2].x)) - 1;
        boxes[i * 4 + 3] = static_cast<int>(std::lround(q[2].y)) - 1;
    }
    return count;
}

const PegFont& PegFont::small()
{
    static const PegFont font(1);
    return font;
}

const PegFont& PegFont::large()
{
    static const PegFont font(2);
    return font;
}

const PegFont& PegFont::builtin13()
{
    // The font keeps only a raw pointer, so the segments are static too and are built before it.
    static const std::unique_ptr<PegFontSegment> segments = pegReadFontFile(pegBuiltinFont13, pegBuiltinFont13Size);
    static const PegFont font(segments.get());
    return segments != nullptr ? font : small();
}

const PegFont& PegFont::builtin16()
{
    static const std::unique_ptr<PegFontSegment> segments = pegReadFontFile(pegBuiltinFont16, pegBuiltinFont16Size);
    static const PegFont font(segments.get());
    // The choice matters on failure: `font` would then have null segments and draw strokes at
    // scale 1, while `large` draws them at scale 2.
    return segments != nullptr ? font : large();
}
