// The needle points of a pattern read from its element-tree text, and the picture they draw on a pattern's button.
#include "UICSew/CStitchOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// A letter with its character code among its pattern's properties.
std::string letter(const std::vector<std::pair<const char*, const char*>>& steps, const char* codeProperty)
{
    std::string text = pattern(steps);
    const std::string head = R"(<Element v="Pattern">)";
    text.insert(text.find(head) + head.size(),
                std::string(R"(<Property v="ParameterSet"><Content>)") + codeProperty + "</Content></Property>");
    return text;
}

// A capital "L" as the alphabets sew it: from the baseline (x -1.5) up its stem across the swing to the capitals'
// height (4.5), down again, its foot along the feed and back, and the run along the baseline to the next letter's
// start. A climb of `up` (and back by `down`) of 4 mm makes it a small one.
std::string letterL(const char* codeProperty = R"(<Element v="Parameter"><ID>111</ID><Def>76</Def></Element>)",
                    const char* up = "6", const char* down = "-6")
{
    return letter({{"-1.5", "0"}, {up, "0"}, {down, "0"}, {"0", "3"}, {"0", "-3"}, {"0", "3.5"}}, codeProperty);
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
    ASSERT_EQ(points.size(), 7u);
    constexpr int kSide = 48;
    constexpr int kClear = 10;
    const std::vector<std::uint32_t> letter = CStitchOutline::drawLetter(points, kSide, kSide, kClear);
    ASSERT_EQ(letter.size(), static_cast<std::size_t>(kSide * kSide));
    EXPECT_FALSE(inked(letter, kSide, 0, 0, kSide - 1, kClear - 1));
    // All letters share one frame, the needle's whole swing high: the capital's stem stands at the left from a third
    // of its room's height above the middle to a third below; the foot runs right along the baseline; the top right
    // beside the stem is empty, and so is the room for descenders below the baseline.
    EXPECT_TRUE(inked(letter, kSide, 12, 12, 22, 17));
    EXPECT_TRUE(inked(letter, kSide, 26, 31, 31, 37));
    EXPECT_FALSE(inked(letter, kSide, 24, kClear, kSide - 1, 29));
    EXPECT_FALSE(inked(letter, kSide, 0, 38, kSide - 1, kSide - 1));
    // A small "l" stands on the same baseline, its top well below the capital's.
    const auto rows = [](const std::vector<std::uint32_t>& pixels) {
        int top = kSide;
        int bottom = -1;
        for (int y = 0; y < kSide; ++y) {
            if (inked(pixels, kSide, 0, y, kSide - 1, y)) {
                top = std::min(top, y);
                bottom = y;
            }
        }
        return std::pair(top, bottom);
    };
    const std::vector<std::uint32_t> small =
        CStitchOutline::drawLetter(CStitchOutline::fromElementTree(letterL(
                                       R"(<Element v="Parameter"><ID>111</ID><Def>108</Def></Element>)", "4", "-4")),
                                   kSide, kSide, kClear);
    ASSERT_EQ(small.size(), letter.size());
    EXPECT_EQ(rows(small).second, rows(letter).second);
    EXPECT_GE(rows(small).first, rows(letter).first + 5);

    // As a seam the stem lies across the picture: ink in the top right.
    const std::vector<std::uint32_t> seam = CStitchOutline::draw(points, kSide, kSide);
    EXPECT_TRUE(inked(seam, kSide, 24, 0, kSide - 1, 23));
    // No room left: no picture.
    EXPECT_TRUE(CStitchOutline::drawLetter(points, kSide, kSide, kSide).empty());
    EXPECT_TRUE(CStitchOutline::drawLetter(points, kSide, kSide, -1).empty());
}

// A letter of a stem, a bar at its top and a short leg down from the bar's end, whose run to the next letter's
// start falls from the leg's foot to the baseline further right, where no stroke is: the picture leaves the run out,
// the bar reaches the picture's middle and its bottom right has no ink.
TEST(StitchOutline, aLettersRunToTheNextLetter_isLeftOutOfItsPicture)
{
    const std::string hook = letter({{"-1.5", "0"}, {"6", "0"}, {"0", "2"}, {"-3", "0"}, {"-3", "2"}},
                                    R"(<Element v="Parameter"><ID>111</ID><Def>55</Def></Element>)");
    const std::vector<CStitchOutline::SPoint> points = CStitchOutline::fromElementTree(hook);
    ASSERT_EQ(points.size(), 6u);
    constexpr int kSide = 48;
    const std::vector<std::uint32_t> picture = CStitchOutline::drawLetter(points, kSide, kSide, 0);
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(kSide * kSide));
    EXPECT_TRUE(inked(picture, kSide, 17, 20, 22, 30));
    EXPECT_TRUE(inked(picture, kSide, 26, 3, 30, 7));
    EXPECT_FALSE(inked(picture, kSide, 25, 21, kSide - 1, kSide - 1));
    // A letter that is only its run (a space) still shows it.
    const std::vector<CStitchOutline::SPoint> space = {{0, 0}, {-1500, 0}, {-1500, 1000}, {-1500, 2000}};
    EXPECT_TRUE(inked(CStitchOutline::drawLetter(space, kSide, kSide, 0), kSide, 0, 0, kSide - 1, kSide - 1));
}

// Every shipped letter (capitals, small letters, digits, signs) draws a picture of its own: any two differ in more
// pixels than a short stroke's worth, so that no letter reads as another on its tile.
TEST(StitchOutline, everyShippedLetter_drawsAPictureUnlikeEveryOthers)
{
    constexpr int kSide = 48;
    constexpr int kClearTop = 10;
    constexpr int kLeastDifference = 10;
    struct SLetter {
        std::string file;
        std::vector<bool> ink;
    };
    std::vector<SLetter> letters;
    for (const auto& entry : std::filesystem::directory_iterator(VXK_BUILT_DATA_DIR)) {
        if (entry.path().filename().string().rfind("SewAlphabets", 0) != 0) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!CStitchOutline::isLetter(text)) {
            continue;
        }
        const std::vector<std::uint32_t> pixels =
            CStitchOutline::drawLetter(CStitchOutline::fromElementTree(text), kSide, kSide, kClearTop);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSide * kSide)) << entry.path();
        // Named by its title.
        const std::size_t title = text.find("<Title>");
        const std::size_t titleEnd = text.find("</Title>", title);
        SLetter drawn{title == std::string::npos || titleEnd == std::string::npos
                          ? entry.path().filename().string()
                          : text.substr(title + 7, titleEnd - title - 7),
                      {}};
        // Ink: at least half the thread's colour.
        std::transform(pixels.begin(), pixels.end(), std::back_inserter(drawn.ink),
                       [](std::uint32_t rgb) { return (rgb >> 16) < 0x94; });
        letters.push_back(std::move(drawn));
    }
    ASSERT_GE(letters.size(), 70u);
    for (std::size_t a = 0; a < letters.size(); ++a) {
        for (std::size_t b = a + 1; b < letters.size(); ++b) {
            int differing = 0;
            for (std::size_t i = 0; i < letters[a].ink.size(); ++i) {
                differing += letters[a].ink[i] != letters[b].ink[i] ? 1 : 0;
            }
            EXPECT_GE(differing, kLeastDifference) << letters[a].file << " and " << letters[b].file;
        }
    }
}

}  // namespace

// The rows and columns of a picture that hold ink (at least half the thread's colour).
struct SInk {
    std::vector<bool> rows;
    std::vector<bool> columns;
    // How many runs of inked rows there are, and the height of the highest run.
    int rowBands{0};
    int tallestBand{0};
    int width{0};
};

SInk inkOf(const std::vector<std::uint32_t>& pixels, int side)
{
    SInk ink{std::vector<bool>(static_cast<std::size_t>(side), false),
             std::vector<bool>(static_cast<std::size_t>(side), false)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if ((pixels[static_cast<std::size_t>(y) * side + x] >> 16) < 0x94) {
                ink.rows[static_cast<std::size_t>(y)] = true;
                ink.columns[static_cast<std::size_t>(x)] = true;
            }
        }
    }
    int band = 0;
    for (int y = 0; y <= side; ++y) {
        if (y < side && ink.rows[static_cast<std::size_t>(y)]) {
            ++band;
            continue;
        }
        ink.rowBands += band > 0 ? 1 : 0;
        ink.tallestBand = std::max(ink.tallestBand, band);
        band = 0;
    }
    const auto first = std::find(ink.columns.begin(), ink.columns.end(), true);
    const auto last = std::find(ink.columns.rbegin(), ink.columns.rend(), true);
    ink.width =
        first == ink.columns.end() ? 0 : static_cast<int>(ink.columns.rend() - last - (first - ink.columns.begin()));
    return ink;
}

// A letter's strokes are sewn in running stitches of a millimetre at most; a single long stitch carries the thread from
// the baseline up to a bar and back down, and is left out of the picture, so that a hyphen shows as one horizontal
// stroke. Only a letter of short stitches has carries: one sewn with a stitch a stroke keeps them all, and a letter of
// half-millimetre stitches keeps its millimetre ones.
TEST(StitchOutline, aLettersLongStitches_carryTheThreadBetweenItsStrokes_andAreLeftOut)
{
    constexpr const char* kHyphenCode = R"(<Element v="Parameter"><ID>111</ID><Def>45</Def></Element>)";
    const struct {
        const char* what;
        // The climb from the baseline to the bar (2.5 mm), then the bar's stitches there and back.
        std::vector<const char*> climb;
        const char* barStitch;
        const char* barBack;
        int barStitches;
        bool oneStroke;
    } cases[] = {
        // Up to the bar in one stitch, the bar there and back, down in one stitch, the run to the next letter.
        {"bar reached by carries", {"2.5"}, "1", "-1", 2, true},
        // The same climb sewn in stitches of a millimetre is a stroke of the letter.
        {"bar reached by a stroke", {"1", "1", "0.5"}, "1", "-1", 2, false},
        // A letter sewn a stroke a stitch: its climb is as long as its usual stitch.
        {"a stitch a stroke", {"2.5"}, "2.5", "-2.5", 1, false},
        // Half-millimetre stitches and a climb in stitches of a millimetre: the climb is no carry.
        {"fine stitches", {"1", "1", "0.5"}, "0.5", "-0.5", 5, false},
    };
    const auto stepsOf = [](const auto& c) {
        std::vector<std::pair<const char*, const char*>> steps{{"-1.5", "0"}};
        for (const char* climb : c.climb) {
            steps.emplace_back(climb, "0");
        }
        steps.insert(steps.end(), static_cast<std::size_t>(c.barStitches), {"0", c.barStitch});
        steps.insert(steps.end(), static_cast<std::size_t>(c.barStitches), {"0", c.barBack});
        steps.emplace_back("-2.5", "0");
        steps.insert(steps.end(), 3, {"0", "1"});
        return steps;
    };
    constexpr int kSide = 48;
    for (const auto& c : cases) {
        const std::vector<std::uint32_t> pixels =
            CStitchOutline::drawLetter(CStitchOutline::fromElementTree(letter(stepsOf(c), kHyphenCode)), kSide, kSide,
                                       CStitchOutline::kLetterNumberRows);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSide * kSide)) << c.what;
        const SInk ink = inkOf(pixels, kSide);
        EXPECT_EQ(ink.rowBands, 1) << c.what;
        // One stroke across: a few rows of ink, much wider than high; a climb drawn stands several rows high.
        EXPECT_EQ(ink.tallestBand <= 4 && ink.width >= 3 * ink.tallestBand, c.oneStroke)
            << c.what << ": " << ink.tallestBand << " rows high, " << ink.width << " wide";
    }
}

// The title of a shipped pattern file, and its picture as the build draws it for the tiles.
std::vector<std::uint32_t> shippedPicture(const std::string& title, int side)
{
    for (const auto& entry : std::filesystem::directory_iterator(VXK_BUILT_DATA_DIR)) {
        if (entry.path().filename().string().rfind("SewAlphabets", 0) != 0) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (text.find("<Title>" + title + "</Title>") != std::string::npos) {
            return CStitchOutline::drawPattern(text, side);
        }
    }
    ADD_FAILURE() << "no shipped letter " << title;
    return {};
}

// The shipped signs show their strokes alone: the hyphen one horizontal stroke, the equals sign two of them, one above
// the other; the needle's way up to them and down again is not drawn.
TEST(StitchOutline, theShippedHyphenAndEqualsSign_showTheirBarsAlone)
{
    constexpr int kSide = 48;
    const struct {
        const char* title;
        int bars;
    } cases[] = {{"Block hyphen", 1}, {"Block equals sign", 2}};
    for (const auto& c : cases) {
        const std::vector<std::uint32_t> pixels = shippedPicture(c.title, kSide);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSide * kSide)) << c.title;
        const SInk ink = inkOf(pixels, kSide);
        EXPECT_EQ(ink.rowBands, c.bars) << c.title;
        EXPECT_LE(ink.tallestBand, 4) << c.title;
        EXPECT_GE(ink.width, 3 * ink.tallestBand) << c.title;
    }
}

// The shipped letters stand on the baseline on the feet of their strokes: no run along the baseline leads to the
// them (the lowest rows hold a stroke's width of ink at each foot, W and w two feet, and nothing between), and the first
// foot is at the letter's left only where a stroke begins there, as 7's does.
TEST(StitchOutline, theShippedLettersStandingOnTheirFeet_showNoRunAlongTheBaseline)
{
    constexpr int kSide = 48;
    // A stroke's width in pixels, with the needle points marked on it.
    constexpr int kFootWidth = 4;
    // Where the first foot stands: at the letter's left, further in, or (a letter that is hardly more than its stem)
    // either.
    enum class EFoot { atLeft, furtherIn, either };
    const struct {
        const char* title;
        int feet;
        EFoot first;
    } cases[] = {
        {"Block capital T", 1, EFoot::furtherIn},      {"Block digit 1", 1, EFoot::furtherIn},
        {"Block digit 4", 1, EFoot::furtherIn},        {"Block plus sign", 1, EFoot::furtherIn},
        {"Block digit 7", 1, EFoot::atLeft},           {"Block capital V", 1, EFoot::furtherIn},
        {"Block capital W", 2, EFoot::furtherIn},      {"Block capital Y", 1, EFoot::furtherIn},
        {"Block small letter f", 1, EFoot::furtherIn}, {"Block small letter i", 1, EFoot::either},
        {"Block small letter t", 1, EFoot::furtherIn}, {"Block small letter v", 1, EFoot::furtherIn},
        {"Block small letter w", 2, EFoot::furtherIn}, {"Block exclamation mark", 1, EFoot::either},
        {"Block question mark", 1, EFoot::furtherIn},  {"Block opening parenthesis", 1, EFoot::furtherIn},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint32_t> pixels = shippedPicture(c.title, kSide);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSide * kSide)) << c.title;
        const SInk ink = inkOf(pixels, kSide);
        const auto lowest = std::find(ink.rows.rbegin(), ink.rows.rend(), true);
        ASSERT_NE(lowest, ink.rows.rend()) << c.title;
        const int bottom = static_cast<int>(ink.rows.rend() - lowest) - 1;
        // The columns inked in the two lowest rows, and the runs of them: the feet.
        std::vector<bool> inked(static_cast<std::size_t>(kSide), false);
        for (int y = bottom - 1; y <= bottom; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if ((pixels[static_cast<std::size_t>(y) * kSide + x] >> 16) < 0x94) {
                    inked[static_cast<std::size_t>(x)] = true;
                }
            }
        }
        std::vector<std::pair<int, int>> feet;
        for (int x = 0; x < kSide; ++x) {
            if (!inked[static_cast<std::size_t>(x)]) {
                continue;
            }
            if (feet.empty() || feet.back().second != x - 1) {
                feet.emplace_back(x, x);
            } else {
                feet.back().second = x;
            }
        }
        EXPECT_EQ(feet.size(), static_cast<std::size_t>(c.feet)) << c.title;
        for (const auto& [left, right] : feet) {
            EXPECT_LE(right - left + 1, kFootWidth) << c.title << ": a foot from column " << left << " to " << right;
        }
        const int inkLeft =
            static_cast<int>(std::find(ink.columns.begin(), ink.columns.end(), true) - ink.columns.begin());
        if (c.first != EFoot::either) {
            EXPECT_EQ(feet.front().first - inkLeft <= 1, c.first == EFoot::atLeft)
                << c.title << ": its foot at column " << feet.front().first << ", its ink from " << inkLeft;
        }
    }
}
