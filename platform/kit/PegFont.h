// The kit's fonts: a small stroke font drawn as filled boxes in two sizes, and bitmap fonts of glyph strips (the
// built-in 13- and 16-pixel fonts and the font files).
#pragma once

#include "kit/PegFontFile.h"

#include <string>
#include <string_view>
#include <vector>

// Stroke glyphs come as axis-aligned boxes in font units, `scale` pixels per
// unit; bitmap glyphs as runs of set pixels of one scan line.
class PegFont {
public:
    explicit constexpr PegFont(int scale) : m_scale(scale) {}
    // A bitmap font over segments the caller keeps alive.
    explicit PegFont(const PegFontSegment* segments) : m_scale(1), m_segments(segments) {}

    const PegFontSegment* getSegments() const { return m_segments; }

    int getScale() const { return m_scale; }
    // Height of a line in pixels.
    int getHeight() const;
    // Width of `text` in pixels (the widest line). A byte names the character
    // of its own code; a char32_t text holds character codes, which the
    // stroke fonts draw only up to 255.
    int getTextWidth(std::string_view text) const;
    int getTextWidth(std::u32string_view text) const;

    // Calls `box(left, top, right, bottom)` (pixels, inclusive, relative to
    // the text's top-left corner) for every filled box of `text`.
    template <typename BoxFn> void forEachBox(std::string_view text, BoxFn&& box) const;
    template <typename BoxFn> void forEachBox(std::u32string_view text, BoxFn&& box) const;

    static const PegFont& small();
    static const PegFont& large();
    // The built-in bitmap fonts with lines of 13 and 16 pixels.
    static const PegFont& builtin13();
    static const PegFont& builtin16();

private:
    // Writes the glyph boxes of `text` as left, top, right, bottom in font
    // units into `boxes` (at most `maxBoxes`); answers the count.
    static int layoutBoxes(std::string_view text, int* boxes, int maxBoxes);

    // The codes as the stroke font's bytes: a code above 255 becomes '?'.
    static std::string strokeBytes(std::u32string_view text);
    static unsigned codeOf(char c) { return static_cast<unsigned char>(c); }
    static unsigned codeOf(char32_t c) { return static_cast<unsigned>(c); }

    template <typename Text> int glyphTextWidth(Text text) const;
    template <typename Text, typename BoxFn> void forEachGlyphRun(Text text, BoxFn&& box) const;

    int m_scale;
    const PegFontSegment* m_segments{nullptr};
};

template <typename BoxFn> void PegFont::forEachBox(std::string_view text, BoxFn&& box) const
{
    if (m_segments != nullptr) {
        forEachGlyphRun(text, box);
        return;
    }
    constexpr int kMaxBoxes = 2048;
    // Taken from the heap on a thread's first text, not from every thread's static TLS block,
    // where it would cost each of the program's threads its pages whether it draws or not.
    static thread_local std::vector<int> boxes;
    boxes.resize(kMaxBoxes * 4);
    const int count = layoutBoxes(text, boxes.data(), kMaxBoxes);
    for (int i = 0; i < count; ++i) {
        const int* b = boxes.data() + i * 4;
        box(b[0] * m_scale, b[1] * m_scale, b[2] * m_scale + m_scale - 1, b[3] * m_scale + m_scale - 1);
    }
}

template <typename BoxFn> void PegFont::forEachBox(std::u32string_view text, BoxFn&& box) const
{
    if (m_segments != nullptr) {
        forEachGlyphRun(text, box);
        return;
    }
    forEachBox(std::string_view(strokeBytes(text)), box);
}

template <typename Text> int PegFont::glyphTextWidth(Text text) const
{
    int widest = 0;
    int width = 0;
    for (const auto c : text) {
        if (c == '\n') {
            width = 0;
            continue;
        }
        int offset = 0;
        int glyph = 0;
        if (m_segments->findGlyph(codeOf(c), offset, glyph) != nullptr) {
            width += glyph;
            widest = widest > width ? widest : width;
        }
    }
    return widest;
}

template <typename Text, typename BoxFn> void PegFont::forEachGlyphRun(Text text, BoxFn&& box) const
{
    int x = 0;
    int y = 0;
    const int height = m_segments->height;
    for (const auto c : text) {
        if (c == '\n') {
            x = 0;
            y += height;
            continue;
        }
        int offset = 0;
        int width = 0;
        const PegFontSegment* segment = m_segments->findGlyph(codeOf(c), offset, width);
        if (segment == nullptr) {
            continue;
        }
        const int rows = segment->height < height ? segment->height : height;
        for (int row = 0; row < rows; ++row) {
            int run = -1;
            for (int col = 0; col <= width; ++col) {
                const bool set = col < width && segment->isSet(offset + col, row);
                if (set && run < 0) {
                    run = col;
                } else if (!set && run >= 0) {
                    box(x + run, y + row, x + col - 1, y + row);
                    run = -1;
                }
            }
        }
        x += width;
    }
}
