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

}  // namespace
