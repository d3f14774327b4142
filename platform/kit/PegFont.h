// The kit's built-in fonts: a small stroke font drawn as filled boxes, in two sizes.
#pragma once

#include <string_view>

// Glyphs come as axis-aligned boxes in font units; `scale` pixels per unit.
class PegFont {
public:
    explicit constexpr PegFont(int scale) : m_scale(scale) {}

    int getScale() const { return m_scale; }
    // Height of a line in pixels.
    int getHeight() const;
    // Width of `text` in pixels (the widest line).
    int getTextWidth(std::string_view text) const;

    // Calls `box(left, top, right, bottom)` (pixels, inclusive, relative to
    // the text's top-left corner) for every filled box of `text`.
    template <typename BoxFn> void forEachBox(std::string_view text, BoxFn&& box) const;

    static const PegFont& small();
    static const PegFont& large();

private:
    // Writes the glyph boxes of `text` as left, top, right, bottom in font
    // units into `boxes` (at most `maxBoxes`); answers the count.
    static int layoutBoxes(std::string_view text, int* boxes, int maxBoxes);

    int m_scale;
};

template <typename BoxFn> void PegFont::forEachBox(std::string_view text, BoxFn&& box) const
{
    constexpr int kMaxBoxes = 2048;
    static thread_local int boxes[kMaxBoxes * 4];
    const int count = layoutBoxes(text, boxes, kMaxBoxes);
    for (int i = 0; i < count; ++i) {
        const int* b = boxes + i * 4;
        box(b[0] * m_scale, b[1] * m_scale, b[2] * m_scale + m_scale - 1, b[3] * m_scale + m_scale - 1);
    }
}
