// The picture of an embroidery font in the design choice: a sample word set in the font's strokes, fitted into the
// tile's picture, as the catalog's preview property carries it.
#include "FontPreview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace designgen {
namespace {

// Every printable ASCII glyph a vertical bar from y -10 to +10 at its middle, 10 units wide; the space without
// strokes.
std::vector<SHersheyGlyph> barFont()
{
    std::vector<SHersheyGlyph> glyphs;
    for (int code = 32; code < 127; ++code) {
        SHersheyGlyph glyph;
        glyph.left = -5;
        glyph.right = 5;
        if (code != ' ') {
            glyph.strokes.push_back({{0, -10}, {0, 10}});
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

std::uint32_t readLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count; i-- > 0;) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// The drawn pixels of a preview, row by row from the top: true where it is not white.
std::vector<std::vector<bool>> inkOf(const std::vector<std::uint8_t>& preview, int& width, int& height)
{
    width = static_cast<int>(readLittleEndian(preview, 3 + 18, 4));
    height = static_cast<int>(readLittleEndian(preview, 3 + 22, 4));
    const std::size_t rowSize = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    std::vector<std::vector<bool>> ink(static_cast<std::size_t>(height), std::vector<bool>(width, false));
    for (int y = 0; y < height; ++y) {
        // Rows bottom up, behind the tag and the 54 bytes of headers.
        const std::size_t row = 3 + 54 + static_cast<std::size_t>(height - 1 - y) * rowSize;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 3;
            ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                preview[at] != 0xFF || preview[at + 1] != 0xFF || preview[at + 2] != 0xFF;
        }
    }
    return ink;
}

TEST(FontPreview, theSample_isFittedIntoThePicture_eachGlyphAtItsAdvance_onWhite)
{
    const std::vector<std::uint8_t> preview = fontPreview(barFont(), "Abc", 80, 80);
    ASSERT_GT(preview.size(), 3U + 54U);
    // The tag, then a bitmap file of 24 bits a pixel, not compressed.
    EXPECT_EQ(std::string(preview.begin(), preview.begin() + 5), "bmpBM");
    EXPECT_EQ(readLittleEndian(preview, 3 + 2, 4), preview.size() - 3);
    EXPECT_EQ(readLittleEndian(preview, 3 + 28, 2), 24U);
    EXPECT_EQ(readLittleEndian(preview, 3 + 30, 4), 0U);
    int width = 0;
    int height = 0;
    const std::vector<std::vector<bool>> ink = inkOf(preview, width, height);
    ASSERT_EQ(width, 80);
    ASSERT_EQ(height, 80);
    // The three bars, 10 units apart, 20 units high: 20 x 20 units fitted into 72 x 72 pixels inside a margin of 4,
    // so at the columns 4, 40 and 76 from row 4 to row 76; nothing drawn elsewhere.
    const auto drawn = [&](int x, int y) { return ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; };
    for (const int column : {4, 40, 76}) {
        SCOPED_TRACE(column);
        for (int y = 5; y < 76; ++y) {
            EXPECT_TRUE(drawn(column, y)) << y;
        }
        EXPECT_FALSE(drawn(column, 1));
        EXPECT_FALSE(drawn(column, 79));
    }
    for (const int column : {0, 22, 58, 79}) {
        for (int y = 0; y < 80; ++y) {
            EXPECT_FALSE(drawn(column, y)) << column << ", " << y;
        }
    }
}

TEST(FontPreview, aSampleWithoutStrokes_orTooSmallAPicture_givesNone)
{
    EXPECT_TRUE(fontPreview(barFont(), "   ", 80, 80).empty());
    EXPECT_TRUE(fontPreview(barFont(), "", 80, 80).empty());
    EXPECT_TRUE(fontPreview(barFont(), "Abc", 8, 80).empty());
}

}  // namespace
}  // namespace designgen
