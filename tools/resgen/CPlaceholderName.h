// Where the name of a placeholder picture is written so that it stays readable inside the picture: the largest
// font whose wrapped lines fit, else the smallest font with the name shortened in the middle.
#pragma once

#include "kit/PegFontFile.h"

#include <string>
#include <string_view>
#include <vector>

class CPlaceholderName {
public:
    // A line of the name and where its top-left goes in the picture.
    struct SLine {
        std::string text;
        int x{0};
        int y{0};
        int width{0};
    };

    // Text stays this many pixels inside the picture's edge (its one-pixel frame and a blank pixel).
    static constexpr int kInsetX = 2;
    static constexpr int kInsetY = 1;
    // What stands for the middle of a name that is shortened.
    static constexpr std::string_view kEllipsis = "..";

    // Lays `name` out for a picture of `width` x `height` pixels with `fonts`, the largest first: lines are
    // broken after a blank, '_' or '-' where one fits, else where the line is full, and centred in the picture.
    // Nothing is laid out when not even a shortened name fits.
    CPlaceholderName(const std::string& name, int width, int height, const std::vector<const PegFontSegment*>& fonts);

    // The font of the lines, or null when the name is not written.
    const PegFontSegment* font() const { return m_font; }
    const std::vector<SLine>& lines() const { return m_lines; }
    // The name as written (shortened in the middle when it did not fit whole), its lines joined.
    std::string shown() const;

    // The width of `text` in `font`; a character the font lacks counts as '?'.
    static int textWidth(const PegFontSegment& font, std::string_view text);

private:
    // `text` broken into lines no wider than `room`; empty when a single character is wider.
    static std::vector<std::string> wrap(const PegFontSegment& font, std::string_view text, int room);
    // The first and last characters of `name`, `kept` of them together, around the ellipsis.
    static std::string shortened(const std::string& name, std::size_t kept);
    void place(const PegFontSegment& font, const std::vector<std::string>& lines, int width, int height);

    const PegFontSegment* m_font{nullptr};
    std::vector<SLine> m_lines;
};
