// The default drawing of a stitch snapshot in a widget: fixed scale and fitting, reverse feed, the needle band and
// its marker, sideways and overlay styles, the grid, the finishing pass, and the snapshot's small services (extent
// text, pattern-type icons, display width, observers, parameter layer, drawer).
#include "SnapshotFixture.h"

#include "CTestBitmapFactory.h"

#include "UICSew/SewParamIds.h"
#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFVisualAspect.h"

#include "kit/PegPng.h"

#include <string>
#include <utility>
#include <vector>

namespace sewsnaptest {
namespace {

using UICSew::CUICSewStitchSnapshot;
namespace param = UICSew::param;

constexpr PegColor kWhite = pegRgb(255, 255, 255);
constexpr PegColor kLine = pegRgb(50, 50, 50);
// The needle band test reads this grey as "#", the fill over places the needle may not reach.
constexpr PegColor kForbidden = pegRgb(180, 180, 180);
constexpr PegColor kMarker = pegRgb(200, 0, 0);

// Most tests set extents and lines on the fixture's snapshot, draw it in a panel with one style
// word and then check the mapping, single pixels or a reference picture. Pictures and probe pixels
// assume the widget rectangle 10 to 109 in both directions.
class SnapshotDrawing : public SnapshotFixture {
protected:
    void SetUp() override
    {
        SnapshotFixture::SetUp();
        // A 3 x 3 marker, red with a white (transparent) centre.
        std::vector<PegColor> marker(9, kMarker);
        // Index 4 is row 1, column 1 of the 3 x 3 picture. The corners stay red, so a scan for red
        // finds the marker's true top-left pixel.
        marker[4] = kWhite;
        m_pictures.files["forbiddenfootrange"] = {"png", pegEncodePng(marker.data(), 3, 3, 3)};
        // The factory is handed over as a pointer to a member of this fixture, so it must not stay
        // set after the test object is gone. TearDown sets it back to null for that reason.
        UIF::setBitmapStreamFactory(&m_pictures);
    }
    void TearDown() override
    {
        UIF::setBitmapStreamFactory(nullptr);
        SnapshotFixture::TearDown();
    }
    // A pattern 5 mm wide and 8 mm long.
    void narrowPattern()
    {
        // Extents are minimum X, maximum X, minimum Y, maximum Y in thousandths of a millimetre. X
        // lies evenly around 0, the needle centre, and the seam starts at Y = 0.
        m_snapshot.extents = {-2500, 2500, 0, 8000};
        m_snapshot.lines = zigzag(5000, 8000);
    }
    // Puts the mapping into one string, so that a failed comparison shows the whole of it. With
    // "90/5500 at (59, 15) = (0, 0)", X = 2000 lies 2000 * 90 / 5500 = 32 pixels right of 59, at
    // 91. The Y span is left out and has to be checked on its own.
    static std::string spans(const UICSew::CSnapshotMapping& m)
    {
        return std::to_string(m.pixelSpanX()) + "/" + std::to_string(m.modelSpanX()) + " at (" +
               std::to_string(m.pixelOriginX()) + ", " + std::to_string(m.pixelOriginY()) + ") = (" +
               std::to_string(m.modelOriginX()) + ", " + std::to_string(m.modelOriginY()) + ")";
    }

    uifwtest::CTestBitmapFactory m_pictures;
};

TEST_F(SnapshotDrawing, fixedScale_5mmPattern_spans5_5mmOver90PixelsFromTheCentreAndTheTop)
{
    narrowPattern();
    drawInPanel(0);
    // Inner rectangle (15, 15)-(104, 104): 90 pixels for 5.5 mm, X = 0 at pixel 59, the first row at the top.
    EXPECT_EQ(spans(m_snapshot.lastMapping), "90/5500 at (59, 15) = (0, 0)");
    // The snapshot records the two flags of each request for its extents. A plain drawing asks
    // once with both off; the second flag marks the repeated request seen in the fall-back test.
    EXPECT_EQ(m_snapshot.asked, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_TRUE(expectScreen("fixed_5mm.png"));
}

TEST_F(SnapshotDrawing, wideContent_isFittedWithAFifthOfMargin_spanAMultipleOfItsStep)
{
    // Width counts both ends: 6000 + 6000 + 1 = 12001, and a fifth of that in whole numbers is
    // 2400. Fitted content is centred, so the middle pixel 59 shows Y = 5000, half of the 10 mm
    // length.
    m_snapshot.extents = {-6000, 6000, 0, 10000};
    m_snapshot.lines = zigzag(12000, 10000);
    drawInPanel(0);
    // 12001 + 2400 = 14401, cut to a multiple of 2000.
    EXPECT_EQ(spans(m_snapshot.lastMapping), "90/14000 at (59, 59) = (0, 5000)");
    // The string from spans() holds the X span alone. Equal spans over a square inner rectangle
    // mean the seam is not distorted.
    EXPECT_EQ(m_snapshot.lastMapping.modelSpanY(), 14000);
    EXPECT_TRUE(expectScreen("fitted_12mm.png"));
}

struct SMappingCase {
    const char* what;
    std::uint16_t style;
    bool reverse;
    std::int32_t maxY;
    const char* expected;
};

TEST_F(SnapshotDrawing, mappingByStyleAndReverseFeed)
{
    // The margin explains the pixel spans in a widget from 10 to 109: margin 8 leaves 18 to 101,
    // which is 84 pixels, and margin 2 leaves 12 to 107, which is 96. In the tiled row the length
    // decides: 8001 + 1600 = 9601 is cut to 9000, and the centre shows Y = 4000. Sideways, 5001 is
    // the bare width with both ends counted.
    const SMappingCase cases[] = {
        {"reverse feed: the last row at the bottom", 0, true, 8000, "90/5500 at (59, 104) = (0, 8000)"},
        {"0x0200 puts the first row at the top again", 0x0200, true, 8000, "90/5500 at (59, 15) = (0, 0)"},
        {"margin 8", 0x0400, false, 8000, "84/5500 at (59, 18) = (0, 0)"},
        {"0x0001: wider content keeps the fixed scale", 0x0001, false, 8000, "90/5500 at (59, 15) = (0, 0)"},
        {"tiled: always fitted", 0x2000, false, 8000, "90/9000 at (59, 59) = (0, 4000)"},
        // 30 mm leave the widget at the fixed scale; the second ask still does: fitted without the margin.
        {"0x0040 falls back to fitting", 0x0040, false, 30000, "90/30001 at (59, 59) = (0, 15000)"},
        {"0x0040 keeps the fixed scale while the end is inside", 0x0040, false, 5000, "90/5500 at (59, 15) = (0, 0)"},
        {"sideways, margin 2", 0x1000, false, 8000, "96/5001 at (12, 59) = (0, 0)"},
    };
    for (const SMappingCase& c : cases) {
        m_snapshot.extents = {-2500, 2500, 0, c.maxY};
        // At 5 mm the fixed scale would apply anyway. Only content wider than the window, here 12
        // mm, shows that 0x0001 suppresses the fitting.
        if (c.style == 0x0001) {
            m_snapshot.extents = {-6000, 6000, 0, c.maxY};
        }
        // Published for every row, also when false, so that the true of an earlier row does not
        // carry over into the next one.
        publish(param::SEW_PERMANENT_REVERSE_Y, new PARI::CVariant(c.reverse));
        drawInPanel(c.style);
        EXPECT_EQ(spans(m_snapshot.lastMapping), c.expected) << c.what;
    }
}

TEST_F(SnapshotDrawing, fitFallBack_asksTheExtentsAgainAndKeepsTheFixedScaleWhenTheyFit)
{
    m_snapshot.extents = {-2500, 2500, 0, 30000};
    // The second request answers with these shorter extents. At the fixed scale 30 mm would need
    // 490 pixels and leave the widget, while 4 mm ends 65 pixels below the top, at 80, so no
    // fitting is needed.
    m_snapshot.narrow = {-2500, 2500, 0, 4000};
    m_snapshot.hasNarrow = true;
    drawInPanel(0x0040 | 0x0800);
    // The order matters: the first request carries the first flag, the repeated one drops it and
    // sets the second flag instead.
    EXPECT_EQ(m_snapshot.asked, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
    EXPECT_EQ(spans(m_snapshot.lastMapping), "90/5500 at (59, 15) = (0, 0)");
}

TEST_F(SnapshotDrawing, reverseFeed_drawsTheSeamUpFromTheBottom)
{
    narrowPattern();
    publish(param::SEW_PERMANENT_REVERSE_Y, new PARI::CVariant(true));
    drawInPanel(0);
    EXPECT_TRUE(expectScreen("reverse.png"));
    // The whole screen is compared, so the seam of the first drawing has to go before the second.
    // The second picture is the one for normal feed: 0x0200 must undo the reversal pixel for
    // pixel.
    clearScreen(kWhite);
    drawInPanel(0x0200);
    EXPECT_TRUE(expectScreen("fixed_5mm.png"));
}

TEST_F(SnapshotDrawing, parameterLayer_defaultLayerIgnoresTheTemporaryValue)
{
    narrowPattern();
    // The two layers get different answers: false from the constructor, true from setValue. The
    // origin row then tells which one the drawing read, 104 for reverse feed and 15 for normal
    // feed.
    auto* reverse =
        new PARI::CParameter(static_cast<std::uint16_t>(param::SEW_PERMANENT_REVERSE_Y), new PARI::CVariant(false));
    reverse->setValue(new PARI::CVariant(true));
    PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(reverse));
    EXPECT_EQ(m_snapshot.parameterLayer(), 2);
    drawInPanel(0);
    EXPECT_EQ(m_snapshot.lastMapping.pixelOriginY(), 104);
    m_snapshot.setUseDefaultLayer(true);
    EXPECT_EQ(m_snapshot.parameterLayer(), 0);
    drawInPanel(0);
    EXPECT_EQ(m_snapshot.lastMapping.pixelOriginY(), 15);
}

// The band runs from x = 15 to 104 over the whole widget height (10 to 109).
struct SRangeCase {
    const char* what;
    std::uint16_t style;
    // Pairs of limits in millimetres, each pair one allowed interval. What lies in the window
    // outside all pairs is filled.
    std::vector<double> penetration;
    // Kept apart from the vector because a range that is not set and a range that is set but empty
    // are different inputs. For the needle bar, the empty one brings the marker and the missing
    // one does not.
    bool setPenetration;
    std::vector<double> bar;
    bool setBar;
    bool rangeHidden;
    // Probes along y = 60: "." white, "#" forbidden fill, at x = 16, 30, 59, 95, 103. The pixel X of
    // -2, -1, 1 and 2 mm is 27, 43, 75 and 91; of -2.5 and 2.5 mm 19 and 99.
    const char* band;
    // Top-left of the marker, or -1.
    int markerX;
    int markerY;
};

TEST_F(SnapshotDrawing, needleBandAndMarker_byTheAllowedRangesAndTheStyle)
{
    // The window reaches 2.75 mm to each side, so limits of 3 mm leave nothing to fill and those
    // of 2 mm leave a strip on both sides. For -2.5, -1, 1 and 2.5 mm the allowed parts are pixels
    // 19 to 43 and 75 to 99; of the probes 30 and 95 fall inside, while 16, 59 and 103 are filled.
    // The marker at (17, 12) sits 2 pixels in from the band corner (15, 10).
    const SRangeCase cases[] = {
        // -2 mm is pixel 27, +2 mm pixel 91.
        {"narrower than the window: both sides filled", 0, {-2.0, 2.0}, true, {}, false, false, "#..##", 17, 12},
        {"wider, empty needle-bar range: no fill, marker at the band corner",
         0,
         {-3.0, 3.0},
         true,
         {},
         true,
         false,
         ".....",
         17,
         12},
        {"wider, needle-bar range not set: nothing", 0, {-3.0, 3.0}, true, {}, false, false, ".....", -1, -1},
        {"wider, needle-bar range with values: nothing",
         0,
         {-3.0, 3.0},
         true,
         {-1.0, 1.0},
         true,
         false,
         ".....",
         -1,
         -1},
        {"two intervals: the gap between them is filled",
         0,
         {-2.5, -1.0, 1.0, 2.5},
         true,
         {},
         false,
         false,
         "#.#.#",
         17,
         12},
        {"no penetration range: nothing", 0, {}, false, {}, false, false, ".....", -1, -1},
        {"hidden by the snapshot", 0, {-2.0, 2.0}, true, {}, false, true, ".....", -1, -1},
        {"0x0001 without 0x0002: hidden", 0x0001, {-2.0, 2.0}, true, {}, false, false, ".....", -1, -1},
        {"0x0001 with 0x0002 shows it even when the snapshot hides it",
         0x0003,
         {-2.0, 2.0},
         true,
         {},
         false,
         true,
         "#..##",
         17,
         12},
        {"sideways 0x1000: none", 0x1000, {-2.0, 2.0}, true, {}, false, false, ".....", -1, -1},
        {"sideways 0x8000: none", 0x8000, {-2.0, 2.0}, true, {}, false, false, ".....", -1, -1},
        {"tiled: none", 0x2000, {-2.0, 2.0}, true, {}, false, false, ".....", -1, -1},
        {"overlay without 0x0002: nothing at all", 0x4000, {-2.0, 2.0}, true, {}, false, false, ".....", -1, -1},
        {"overlay with 0x0002: the band without its marker",
         0x4002,
         {-2.0, 2.0},
         true,
         {},
         false,
         false,
         "#..##",
         -1,
         -1},
    };
    // Only the extents are set here, no lines, so that stitches do not cover the probed pixels.
    m_snapshot.extents = {-2500, 2500, 0, 8000};
    for (const SRangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the ranges of the row before. Without this, a row that leaves a range unset
        // would still be drawn with the earlier value.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        if (c.setPenetration) {
            publish(param::VXK_ALLOWED_NEEDLE_PENETRATION_RANGE, new PARI::CVariant(c.penetration));
        }
        if (c.setBar) {
            publish(param::VXK_ALLOWED_NEEDLE_BAR_RANGE, new PARI::CVariant(c.bar));
        }
        m_snapshot.rangeHidden = c.rangeHidden;
        clearScreen(kWhite);
        drawInPanel(c.style);
        std::string band;
        for (const int x : {16, 30, 59, 95, 103}) {
            const PegColor p = pixel(x, 60);
            // A colour that is neither white nor the fill becomes "?", which no expected string
            // contains, so a stray pixel fails the row.
            band += p == kWhite ? '.' : (p == kForbidden ? '#' : '?');
        }
        EXPECT_EQ(band, c.band);
        int markerX = -1;
        int markerY = -1;
        // Searches row by row from the top and stops at the first red pixel, which is the marker's
        // top-left corner. Both values stay -1 when there is no marker.
        for (int y = 0; y < 120 && markerX < 0; ++y) {
            for (int x = 0; x < 120; ++x) {
                if (pixel(x, y) == kMarker) {
                    markerX = x;
                    markerY = y;
                    break;
                }
            }
        }
        EXPECT_EQ(markerX, c.markerX);
        EXPECT_EQ(markerY, c.markerY);
    }
}

TEST_F(SnapshotDrawing, needleBand_referencePictures)
{
    narrowPattern();
    publish(param::VXK_ALLOWED_NEEDLE_PENETRATION_RANGE, new PARI::CVariant(std::vector<double>{-2.0, 2.0}));
    drawInPanel(0);
    EXPECT_TRUE(expectScreen("band_narrow.png"));
    // Replaces the 2 mm limits of the first picture. The empty needle-bar range published next is
    // what calls for the marker once the allowed range covers the whole window.
    publish(param::VXK_ALLOWED_NEEDLE_PENETRATION_RANGE, new PARI::CVariant(std::vector<double>{-3.0, 3.0}));
    publish(param::VXK_ALLOWED_NEEDLE_BAR_RANGE, new PARI::CVariant(std::vector<double>{}));
    clearScreen(kWhite);
    drawInPanel(0);
    EXPECT_TRUE(expectScreen("band_wide_marker.png"));
}

TEST_F(SnapshotDrawing, rangesOfAnotherType_countAsNotSet)
{
    narrowPattern();
    // A number stands where a list of doubles is expected, and below it a text where a bool is
    // expected. Neither may be converted: the result has to equal the plain picture, without a
    // band and with normal feed.
    publish(param::VXK_ALLOWED_NEEDLE_PENETRATION_RANGE, new PARI::CVariant(std::int32_t{3}));
    publish(param::SEW_PERMANENT_REVERSE_Y, new PARI::CVariant(std::string("yes")));
    drawInPanel(0);
    EXPECT_TRUE(expectScreen("fixed_5mm.png"));
}

TEST_F(SnapshotDrawing, sidewaysStyles_drawTheSeamAlongTheWidget)
{
    narrowPattern();
    // The range is published although these styles show no band, so that a band drawn by mistake
    // would spoil the pictures.
    publish(param::VXK_ALLOWED_NEEDLE_PENETRATION_RANGE, new PARI::CVariant(std::vector<double>{-2.0, 2.0}));
    drawInPanel(0x1000);
    EXPECT_TRUE(expectScreen("sideways.png"));
    clearScreen(kWhite);
    drawInPanel(0x8000);
    EXPECT_TRUE(expectScreen("sideways_same_scale.png"));
}

TEST_F(SnapshotDrawing, grid_linesEvery10mmThroughTheNeedleCentre)
{
    // This is the content of the fitting test, where 14 mm span 90 pixels. At that scale 10 mm are
    // 64 pixels.
    m_snapshot.extents = {-6000, 6000, 0, 10000};
    m_snapshot.lines = zigzag(12000, 10000);
    drawInPanel(0x0080);
    EXPECT_TRUE(expectScreen("grid.png"));
}

TEST_F(SnapshotDrawing, overlayWithRange_drawsNeitherStitchesNorGrid)
{
    narrowPattern();
    // No penetration range is published, so 0x0002 has no band to show either. With stitches and
    // grid left out by the overlay style, the screen must stay entirely white.
    drawInPanel(0x4002 | 0x0080);
    EXPECT_TRUE(m_snapshot.contentTiled.empty());
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            // ASSERT ends the test at the first wrong pixel, where EXPECT could report up to 14400
            // of them.
            ASSERT_EQ(pixel(x, y), kWhite) << x << "," << y;
        }
    }
}

// ---- finishing pass -----------------------------------------------------------

constexpr PegColor kGround = pegRgb(100, 100, 100);
// Counts as a line pixel for the emboss, but not for the shade.
constexpr PegColor kBlue = pegRgb(0, 0, 255);
// As a neighbour it is left alone, and as the middle pixel it changes nothing around it.
constexpr PegColor kGreen = pegRgb(0, 221, 0);

struct SFinishCase {
    const char* what;
    std::uint16_t style;
    bool compact;
    int frameStyle;  // -1: no look
    PegColor key;
    PegColor right;  // what lies right of the key pixel before the pass
    // After the pass: upper-left, upper, left, right, lower, lower-right.
    PegColor expected[6];
};

// Computes the expected shade: t of 255 parts of the old pixel and the rest of the given colour,
// channel by channel.
PegColor mix(PegColor pixel, PegColor colour, std::uint32_t t)
{
    PegColor result = 0;
    for (const int shift : {0, 8, 16}) {
        // The two products are divided separately and each is rounded down, so joining them into
        // one division would change results. For 50 over 100 with t = 180 this gives 14 + 70 = 84,
        // while a single division gives 85.
        const std::uint32_t value = ((colour >> shift) & 0xFF) * (255 - t) / 255 + ((pixel >> shift) & 0xFF) * t / 255;
        result |= value << shift;
    }
    return result;
}

TEST_F(SnapshotDrawing, finishStitchLines_shadesOrEmbossesTheNeighboursOfLinePixels)
{
    const PegColor light = pegRgb(240, 240, 240);
    const PegColor dark = pegRgb(160, 160, 160);
    const PegColor shadeLight = mix(kGround, kLine, 180);
    // Emboss sets light above and left, dark right and below, and leaves the diagonals alone. When
    // the right pixel is blue or a line, the lower-right turns dark as well, because that pixel is
    // a line pixel itself and darkens the one below it. Green and white do not, so there it keeps
    // the ground colour. Shading reaches the two diagonals too; black with t = 160 turns 100 into
    // 62, and the compact 230 only into 90.
    const SFinishCase cases[] = {
        {"emboss", 0, false, -1, kLine, kGround, {kGround, light, light, dark, dark, kGround}},
        {"emboss around blue", 0, false, -1, kBlue, kGround, {kGround, light, light, dark, dark, kGround}},
        {"emboss leaves a blue neighbour", 0, false, -1, kLine, kBlue, {kGround, light, light, kBlue, dark, dark}},
        {"emboss leaves a green neighbour",
         0,
         false,
         -1,
         kLine,
         kGreen,
         {kGround, light, light, kGreen, dark, kGround}},
        {"emboss leaves a white neighbour",
         0,
         false,
         -1,
         kLine,
         kWhite,
         {kGround, light, light, kWhite, dark, kGround}},
        {"emboss leaves a line neighbour", 0, true, -1, kLine, kLine, {kGround, light, light, kLine, dark, dark}},
        {"green itself gives nothing",
         0,
         false,
         -1,
         kGreen,
         kGround,
         {kGround, kGround, kGround, kGround, kGround, kGround}},
        {"frame style 1 is no frame", 0, false, 1, kLine, kGround, {kGround, light, light, dark, dark, kGround}},
        {"shade",
         0x0001,
         false,
         -1,
         kLine,
         kGround,
         {shadeLight, shadeLight, shadeLight, mix(kGround, 0, 160), mix(kGround, 0, 160), mix(kGround, 0, 160)}},
        {"shade compact",
         0x0001,
         true,
         -1,
         kLine,
         kGround,
         {shadeLight, shadeLight, shadeLight, mix(kGround, 0, 230), mix(kGround, 0, 230), mix(kGround, 0, 230)}},
        {"shade ignores blue",
         0x0001,
         false,
         -1,
         kBlue,
         kGround,
         {kGround, kGround, kGround, kGround, kGround, kGround}},
    };
    for (const SFinishCase& c : cases) {
        SCOPED_TRACE(c.what);
        clearScreen(kGround);
        // The panel is not drawn. It supplies the rectangle, the style and the look, while the
        // pass works on pixels already on the screen.
        UIF::CUIFPanel panel(20, 20, 10, 10, std::uint16_t{0}, c.style);
        if (c.frameStyle >= 0) {
            auto* look = new UIF::CUIFVisualAspect(0);
            look->setFrameStyle(static_cast<std::uint32_t>(c.frameStyle));
            panel.addVisualAspect(look);
        }
        m_screen.setPixel(25, 25, c.key);
        m_screen.setPixel(26, 25, c.right);
        m_snapshot.finishStitchLines(&panel, c.compact);
        // Same order as the expected array: upper-left, upper, left, right, lower, lower-right.
        const PegColor found[6] = {pixel(24, 24), pixel(25, 24), pixel(24, 25),
                                   pixel(26, 25), pixel(25, 26), pixel(26, 26)};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(found[i], c.expected[i]) << "neighbour " << i;
        }
        EXPECT_EQ(pixel(25, 25), c.key);
    }
}

TEST_F(SnapshotDrawing, finishStitchLines_aFramedLookKeepsThe3PixelsInsideItsEdge)
{
    for (const bool framed : {false, true}) {
        clearScreen(kGround);
        UIF::CUIFPanel panel(20, 20, 10, 10, std::uint16_t{0}, std::uint16_t{0});
        if (framed) {
            panel.addVisualAspect(new UIF::CUIFVisualAspect(0));
        }
        // The panel covers 20 to 29, so (22, 22) lies in the 3 pixel strip at its edge. With a
        // frame its right neighbour must stay untouched; without one it gets the dark emboss
        // colour. A new look counts as framed without any setting.
        m_screen.setPixel(22, 22, kLine);
        m_snapshot.finishStitchLines(&panel, false);
        EXPECT_EQ(pixel(23, 22), framed ? kGround : pegRgb(160, 160, 160)) << framed;
    }
}

// ---- small services --------------------------------------------------------------

TEST_F(SnapshotDrawing, extentText_roundsToWholeMillimetresFromTheSecondExtents)
{
    // These extents would give 0 mm both ways, so the expected text can only come from the second
    // ones: 12500 rounds up to 13 and 30490 down to 30.
    m_snapshot.extents = {0, 1, 0, 1};
    m_snapshot.narrow = {-6000, 6500, 1000, 31490};
    m_snapshot.hasNarrow = true;
    CUICSewStitchSnapshot::CTextProviderExtent* const text = m_snapshot.getExtentText();
    // Repeated calls return the same provider and add no reference, hence the count of 1 after two
    // calls.
    EXPECT_EQ(text, m_snapshot.getExtentText());
    EXPECT_EQ(text->referenceCount(), 1);
    EXPECT_STREQ(text->text(), "13x30");
    EXPECT_EQ(m_snapshot.asked.back(), (std::pair<bool, bool>{false, true}));
}

TEST_F(SnapshotDrawing, patternTypeIcons_keepTheFirstBitmapOfAType)
{
    auto* first = new UIF::CUIFStreamedBitmapProvider();
    auto* second = new UIF::CUIFStreamedBitmapProvider();
    // The test holds a reference of its own on both providers. They outlive the list, and the
    // counts can still be read after it is gone.
    first->retain();
    second->retain();
    {
        CUICSewStitchSnapshot::CPatternTypeIcons icons;
        icons.add(44, first);
        icons.add(44, second);
        icons.add(31, nullptr);
        EXPECT_EQ(icons.find(44), first);
        EXPECT_EQ(icons.find(31), nullptr);
        // One reference belongs to the test and one to the list. The refused second icon must not
        // gain any, and the list gives its reference back when it goes out of scope.
        EXPECT_EQ(first->referenceCount(), 2);
        EXPECT_EQ(second->referenceCount(), 1);
    }
    EXPECT_EQ(first->referenceCount(), 1);

    // Through the actions into the class-wide list, for a type it holds no icon of yet: the list lives for the
    // whole process and keeps the icon an earlier run of this test gave it.
    std::int32_t type = 935;
    while (CUICSewStitchSnapshot::patternTypeIcons().find(type) != nullptr) {
        ++type;
    }
    auto* action = CUICSewStitchSnapshot::createActionSetPatternTypeIcon(type, second);
    auto* other = CUICSewStitchSnapshot::createActionSetPatternTypeIcon(type, first);
    // Holds the actions across run(), so that their own references on the icons can be counted
    // before and after.
    action->retain();
    other->retain();
    EXPECT_EQ(second->referenceCount(), 2);
    action->run(0.0f);
    other->run(0.0f);
    EXPECT_EQ(CUICSewStitchSnapshot::patternTypeIcons().find(type), second);
    action->release();
    other->release();
    // The action's reference is gone, and the list's has taken its place beside the test's own.
    // The list keeps that one after the final release below.
    EXPECT_EQ(second->referenceCount(), 2);
    EXPECT_EQ(first->referenceCount(), 1);
    first->release();
    second->release();
}

TEST_F(SnapshotDrawing, setDisplayWidth_answersAChange_belowOneIsABreachButStored)
{
    // False means the value was already set. The width is shared by the whole class, so this
    // relies on 5500 being in force when the test starts.
    EXPECT_FALSE(CUICSewStitchSnapshot::setDisplayWidth(5500));
    EXPECT_TRUE(CUICSewStitchSnapshot::setDisplayWidth(9000));
    EXPECT_EQ(CUICSewStitchSnapshot::displayWidth(), 9000);
    // A wider window: 5 mm fill less of the widget.
    narrowPattern();
    drawInPanel(0);
    EXPECT_EQ(m_snapshot.lastMapping.modelSpanX(), 9000);
    // Below the least width the fixed scale still uses 5.5 mm.
    EXPECT_TRUE(CUICSewStitchSnapshot::setDisplayWidth(3000));
    drawInPanel(0);
    EXPECT_EQ(m_snapshot.lastMapping.modelSpanX(), 5500);
    EXPECT_TRUE(CUICSewStitchSnapshot::setDisplayWidth(0));
    EXPECT_EQ(CUICSewStitchSnapshot::displayWidth(), 0);
    // Exactly one report is expected: 3000 is stored quietly although drawing does not go below
    // 5500, and only the 0 is reported. The list is then emptied, as this report was intended.
    EXPECT_EQ(assertions(), (std::vector<testsupport::CTestTraceController::SAssertion>{{"CUICSewStitchSnapshot", 1}}));
    assertions().clear();
}

class CObserver : public CUICSewStitchSnapshot::ISewStitchSnapshotCB {
public:
    // Does nothing, since the test compares only the registered addresses and their order.
    void onStitchDataReplaced(CUICSewStitchSnapshot* /*combination*/) override {}
};

TEST_F(SnapshotDrawing, registerCallback_addsOnceRemovesAndIgnoresNull)
{
    CObserver a;
    CObserver b;
    m_snapshot.registerCallback(&a, true);
    m_snapshot.registerCallback(&b, true);
    m_snapshot.registerCallback(&a, true);
    m_snapshot.registerCallback(nullptr, true);
    EXPECT_EQ(m_snapshot.observers(), (std::vector<CUICSewStitchSnapshot::ISewStitchSnapshotCB*>{&a, &b}));
    m_snapshot.registerCallback(&a, false);
    m_snapshot.registerCallback(nullptr, false);
    EXPECT_EQ(m_snapshot.observers(), (std::vector<CUICSewStitchSnapshot::ISewStitchSnapshotCB*>{&b}));
}

TEST_F(SnapshotDrawing, drawer_hasNoBitmapAndDrawsTheSnapshotIntoTheWidget)
{
    narrowPattern();
    UIF::IUIFBitmapProvider* const drawer = m_snapshot.drawer();
    EXPECT_EQ(drawer->bitmap(), nullptr);
    EXPECT_FALSE(drawer->isAnimated());
    EXPECT_EQ(drawer->referenceCount(), 1);
    UIF::CUIFPanel panel(10, 10, 100, 100, std::uint16_t{0}, std::uint16_t{0});
    // A separate copy beside the panel's rectangle, which is passed to draw() as well.
    PegRect remaining = panel.getRect();
    m_screen.beginDraw();
    drawer->draw(&panel, UIF::CUIFPlacement(), 0, panel.getRect(), remaining);
    m_screen.endDraw();
    // Calling the drawer directly with a panel of style 0 must give the same picture as the
    // ordinary drawing of this pattern.
    EXPECT_TRUE(expectScreen("fixed_5mm.png"));
}

}  // namespace
}  // namespace sewsnaptest
