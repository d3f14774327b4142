// The embroidery font made from a single-stroke font: the strokes read from a ".jhf" text, and a glyph per
// character, each layer starting where the last glyph's advance ended.
#include "HersheyFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace designgen {
namespace {

// A ".jhf" line: number, count of pairs (the bearings included), the pairs.
std::string glyphLine(const std::string& pairs)
{
    const std::string count = std::to_string(pairs.size() / 2);
    return "12345" + std::string(3 - count.size(), ' ') + count + pairs + "\n";
}

TEST(HersheyFont, aGlyph_readsItsBearingsAndStrokes_andALongOneGoesOnInTheNextLine)
{
    // Bearings -5 and +5; a stroke of two points, the pen up, a stroke of three.
    const std::string text = glyphLine("MWRFRT RRYQZR[") + glyphLine("JZ");
    // The same glyph cut after its fourth pair, as long glyphs are.
    const std::string wrapped = "12345  7MWRFRT R\nRYQZR[\n";
    for (const std::string& file : {text, wrapped}) {
        std::vector<SHersheyGlyph> glyphs;
        std::string error;
        ASSERT_TRUE(readHershey(file, glyphs, error)) << error;
        ASSERT_GE(glyphs.size(), 1U);
        EXPECT_EQ(glyphs[0].left, -5);
        EXPECT_EQ(glyphs[0].right, 5);
        ASSERT_EQ(glyphs[0].strokes.size(), 2U);
        EXPECT_EQ(glyphs[0].strokes[0].size(), 2U);
        EXPECT_DOUBLE_EQ(glyphs[0].strokes[0][1].y, 2.0);
        EXPECT_EQ(glyphs[0].strokes[1].size(), 3U);
        EXPECT_DOUBLE_EQ(glyphs[0].strokes[1][2].y, 9.0);
    }
    std::vector<SHersheyGlyph> glyphs;
    std::string error;
    EXPECT_FALSE(readHershey("12345 40MWRF\n", glyphs, error));
    EXPECT_FALSE(error.empty());
}

// Every printable ASCII glyph a vertical bar from y -10 to +10 (20 units
// high), 10 units wide; the space without strokes.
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

TEST(HersheyFont, theFont_hasAGlyphPerCharacter_scaledToItsHeight_eachEndingAtItsAdvance)
{
    std::vector<std::uint8_t> bytes;
    std::vector<SFontGlyph> made;
    std::string error;
    // Capitals 10 mm high: a unit is 0.5 mm; a bar sewn in stitches of 2.5 mm.
    ASSERT_TRUE(buildFont(barFont(), 10.0, false, SRunSettings{2.5}, bytes, made, error)) << error;
    const std::string characters = fontCharacters();
    ASSERT_EQ(made.size(), characters.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].code, static_cast<unsigned char>(characters[i]));
        EXPECT_EQ(made[i].advance, 50) << i;
    }
    const SFontGlyph& bar = made.front();
    // The font draws the bar downwards: a jump to its top; down one stitch
    // and back; four stitches down; a jump to the advance.
    EXPECT_EQ(bar.figures.stitches, 6);
    EXPECT_EQ(bar.figures.jumps, 2);
    EXPECT_EQ((std::vector<int>{bar.figures.left, bar.figures.right, bar.figures.bottom, bar.figures.top}),
              (std::vector<int>{0, 50, 0, 100}));
    const SFontGlyph& space = made.at(characters.find(' '));
    EXPECT_EQ(space.figures.stitches, 0);
    EXPECT_EQ(space.figures.jumps, 1);
    // The first layer: its jump to the top, the stitches; then the jump to
    // the advance and the next layer's colour change there.
    const std::vector<std::uint8_t> start{0x80, 0x02, 0x19, 0x64, 0x00, 0xE7, 0x00, 0x19, 0x00, 0xE7, 0x00, 0xE7,
                                          0x00, 0xE7, 0x00, 0xE7, 0x80, 0x02, 0x19, 0x00, 0x80, 0x01, 0x00, 0x00};
    ASSERT_GE(bytes.size(), start.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(start.size())),
              start);
    // The stream ends with a bare colour change, so the last glyph keeps its advance.
    const std::vector<std::uint8_t> end{0x00, 0xE7, 0x80, 0x02, 0x19, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x10};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - static_cast<std::ptrdiff_t>(end.size()), bytes.end()), end);
}

TEST(HersheyFont, theCharacters_holdTheCapitalsSmallLettersDigitsAndSigns_neverAnAmpersandBeforeANumberSign)
{
    const std::string characters = fontCharacters();
    for (const char c : std::string("AZaz09 .,!?&#")) {
        EXPECT_NE(characters.find(c), std::string::npos) << c;
    }
    EXPECT_EQ(characters.find("&#"), std::string::npos);
    EXPECT_EQ(characters.size(), 95U);
}

TEST(HersheyFont, aFontWithoutTheCapitalH_isRefused)
{
    std::vector<SHersheyGlyph> glyphs = barFont();
    glyphs['H' - 32].strokes.clear();
    std::vector<std::uint8_t> bytes;
    std::vector<SFontGlyph> made;
    std::string error;
    EXPECT_FALSE(buildFont(glyphs, 10.0, true, SRunSettings{2.0}, bytes, made, error));
    EXPECT_EQ(error, "the font lacks printable ASCII glyphs");
}

}  // namespace
}  // namespace designgen
