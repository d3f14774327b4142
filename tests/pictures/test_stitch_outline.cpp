// The needle points of a pattern read from its element-tree text, and the picture they draw on a pattern's button.
#include "UICSew/CStitchOutline.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using UICSew::CStitchOutline;

std::string pattern(const std::vector<std::pair<const char*, const char*>>& steps, const char* second = "")
{
    std::string text = R"(<root><ElementTreePacker ID="1" VERSION="3"><Patterns><Element v="Pattern"><Child>)"
                       R"(<Element v="Segment"><Child>)";
    for (const auto& [x, y] : steps) {
        text += std::string(R"(<Element v="Action"><X>)") + x + "</X><Y>" + y + "</Y><FFX>0</FFX></Element>";
    }
    text += "</Child></Element></Child></Element>";
    text += second;
    text += "</Patterns></ElementTreePacker></root>";
    return text;
}

// A letter "L" as the alphabets sew it: from the baseline (x -1.5) up its stem across the swing, down again, and its
// foot along the feed; the pattern carries its character code.
std::string letterL(const char* codeProperty = R"(<Element v="Parameter"><ID>111</ID><Def>76</Def></Element>)")
{
    std::string text = pattern({{"-1.5", "0"}, {"3", "0"}, {"-3", "0"}, {"0", "2"}});
    const std::string head = R"(<Element v="Pattern">)";
    text.insert(text.find(head) + head.size(),
                std::string(R"(<Property v="ParameterSet"><Content>)") + codeProperty + "</Content></Property>");
    return text;
}

// Whether any pixel of the rectangle (`left`, `top`) to (`right`, `bottom`), inclusive, is not white.
bool inked(const std::vector<std::uint32_t>& pixels, int side, int left, int top, int right, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (pixels[static_cast<std::size_t>(y) * side + x] != 0xFFFFFFu) {
                return true;
            }
        }
    }
    return false;
}

struct SCase {
    const char* what;
    std::string text;
    std::vector<CStitchOutline::SPoint> firstPoints;
    std::size_t count;
};

TEST(StitchOutline, theStepsOfThePatternsActions_walkedAsOftenAsItsCourseNeeds)
{
    const std::string second = R"(<Element v="Pattern"><Child><Element v="Segment"><Child><Element v="Action">)"
                               R"(<X>9</X><Y>9</Y></Element></Child></Element></Child></Element>)";
    const SCase cases[] = {
        // A zigzag 4 mm wide feeding 1.5 mm a pass: passes until the seam runs 1.5 times its width, at least two.
        {"zigzag",
         pattern({{"0.0", "0.0"}, {"2.0", "5.0e-01"}, {"-4.0", "0.5"}, {"4.000000e+00", "0.5"}}),
         {{0, 0}, {0, 0}, {2000, 500}, {-2000, 1000}, {2000, 1500}, {2000, 1500}},
         1 + 4 * 4},
        // A figure that ends where it began is drawn once.
        {"closed", pattern({{"1", "0"}, {"0", "1"}, {"-1", "0"}, {"0", "-1"}}), {{0, 0}, {1000, 0}, {1000, 1000}}, 5},
        // Only the first pattern; a step of a kilometre is a fault of the file and counts as none.
        {"first pattern, faulty step",
         pattern({{"1e6", "2.5"}, {"0", "2.5"}}, second.c_str()),
         {{0, 0}, {0, 2500}, {0, 5000}},
         1 + 2 * 2},
        {"no action", "<root><ElementTreePacker><Patterns/></ElementTreePacker></root>", {}, 0},
        {"not a number", pattern({{"many", "few"}}), {{0, 0}, {0, 0}}, 2},
    };
    for (const SCase& c : cases) {
        const std::vector<CStitchOutline::SPoint> points = CStitchOutline::fromElementTree(c.text);
        EXPECT_EQ(points.size(), c.count) << c.what;
        for (std::size_t i = 0; i < c.firstPoints.size() && i < points.size(); ++i) {
            EXPECT_EQ(points[i].x, c.firstPoints[i].x) << c.what << " point " << i;
            EXPECT_EQ(points[i].y, c.firstPoints[i].y) << c.what << " point " << i;
        }
    }
}

TEST(StitchOutline, thePicture_showsTheSeamOnWhite_andTwoPatternsGiveTwoPictures)
{
    const auto straight = CStitchOutline::fromElementTree(pattern({{"0", "2.5"}, {"0", "2.5"}}));
    const auto zigzag = CStitchOutline::fromElementTree(pattern({{"2", "0.5"}, {"-4", "0.5"}, {"4", "0.5"}}));
    const std::vector<std::uint32_t> a = CStitchOutline::draw(straight, 48, 48);
    const std::vector<std::uint32_t> b = CStitchOutline::draw(zigzag, 48, 48);
    ASSERT_EQ(a.size(), 48u * 48u);
    ASSERT_EQ(b.size(), 48u * 48u);
    EXPECT_NE(a, b);
    // The corner is left white (left out by the screens); the middle of a straight seam is thread.
    EXPECT_EQ(a[0], 0xFFFFFFu);
    EXPECT_NE(a[24 * 48 + 24], 0xFFFFFFu);
    // A zigzag reaches across: ink near both sides of its middle row.
    std::size_t inkedColumns = 0;
    for (int x = 0; x < 48; ++x) {
        bool inked = false;
        for (int y = 0; y < 48; ++y) {
            inked = inked || b[static_cast<std::size_t>(y) * 48 + x] != 0xFFFFFF;
        }
        inkedColumns += inked ? 1 : 0;
    }
    EXPECT_GT(inkedColumns, 24u);
    // Nothing to draw, or a size out of range, gives no picture.
    EXPECT_TRUE(CStitchOutline::draw({{0, 0}}, 48, 48).empty());
    EXPECT_TRUE(CStitchOutline::draw(straight, 0, 48).empty());
    EXPECT_TRUE(CStitchOutline::draw(straight, 48, CStitchOutline::kMaxSide + 1).empty());
}

TEST(StitchOutline, aPatternIsALetter_whenItsOwnPropertiesGiveItsCharacterCode)
{
    std::string inSegment = pattern({{"0", "2.5"}});
    const std::string segment = R"(<Element v="Segment">)";
    inSegment.insert(
        inSegment.find(segment) + segment.size(),
        R"(<Property v="ParameterSet"><Content><Element v="Parameter"><ID>111</ID></Element></Content></Property>)");
    const struct {
        const char* what;
        std::string text;
        bool letter;
    } cases[] = {
        {"character code", letterL(), true},
        {"another property", letterL(R"(<Element v="Parameter"><ID>112</ID><Def>0</Def></Element>)"), false},
        {"code on a segment", inSegment, false},
        {"no pattern", "<root><ElementTreePacker><Patterns/></ElementTreePacker></root>", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CStitchOutline::isLetter(c.text), c.letter) << c.what;
    }
}

// A letter is drawn once and upright, its stem on the left and its foot at the bottom running right, all of it
// below the rows its tile's number takes; the same stitches as a seam run down the picture.
TEST(StitchOutline, aLetter_isDrawnOnceUpright_belowTheRowsKeptClear)
{
    const std::string text = letterL();
    const std::vector<CStitchOutline::SPoint> points = CStitchOutline::fromElementTree(text);
    ASSERT_EQ(points.size(), 5u);
    constexpr int kSide = 48;
    constexpr int kClear = 10;
    const std::vector<std::uint32_t> letter = CStitchOutline::drawLetter(points, kSide, kSide, kClear);
    ASSERT_EQ(letter.size(), static_cast<std::size_t>(kSide * kSide));
    EXPECT_FALSE(inked(letter, kSide, 0, 0, kSide - 1, kClear - 1));
    // The stem stands at the left from near the top of the room to its bottom; the foot lies along the bottom to
    // the right; the top right, beside the stem, is empty.
    EXPECT_TRUE(inked(letter, kSide, 0, kClear, 16, kClear + 8));
    EXPECT_TRUE(inked(letter, kSide, 0, kSide - 12, 16, kSide - 1));
    EXPECT_TRUE(inked(letter, kSide, 31, kSide - 12, kSide - 1, kSide - 1));
    EXPECT_FALSE(inked(letter, kSide, 24, kClear, kSide - 1, kSide - 16));

    // As a seam the stem lies across the picture: ink in the top right.
    const std::vector<std::uint32_t> seam = CStitchOutline::draw(points, kSide, kSide);
    EXPECT_TRUE(inked(seam, kSide, 24, 0, kSide - 1, 23));
    // No room left: no picture.
    EXPECT_TRUE(CStitchOutline::drawLetter(points, kSide, kSide, kSide).empty());
    EXPECT_TRUE(CStitchOutline::drawLetter(points, kSide, kSide, -1).empty());
}

}  // namespace
