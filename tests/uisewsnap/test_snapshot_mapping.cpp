// The mapping between stitch micrometres and widget pixels: fitting with and without the same scale, sideways,
// spans of bad extents, zoom, and long seams at a strong zoom.
#include "UICSew/CSnapshotMapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace sewsnaptest {
namespace {

using UICSew::CSnapshotMapping;

// The mapping is checked through a text form: each fitting case builds a new mapping, fits it to a
// rectangle and compares describe() of the result with a literal string, so spans, origins and
// mirror limits are checked together. The other tests call toPixel and toModel, which overwrite
// their arguments, and so work on copies of the case's values. Expected numbers rest on integer
// arithmetic that cuts towards zero and on spans that count both end points.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// "pixelSpanX/modelSpanX pixelSpanY/modelSpanY at (pixelOriginX, pixelOriginY) = (modelOriginX, modelOriginY)",
// with " sideways mirrorMin..mirrorMax" when turned.
std::string describe(const CSnapshotMapping& m)
{
    std::string text = std::to_string(m.pixelSpanX()) + "/" + std::to_string(m.modelSpanX()) + " " +
                       std::to_string(m.pixelSpanY()) + "/" + std::to_string(m.modelSpanY()) + " at (" +
                       std::to_string(m.pixelOriginX()) + ", " + std::to_string(m.pixelOriginY()) + ") = (" +
                       std::to_string(m.modelOriginX()) + ", " + std::to_string(m.modelOriginY()) + ")";
    // The mirror limits are added just for a turned mapping, so an unturned one that wrongly
    // reports sideways() fails on the text alone.
    if (m.sideways()) {
        text += " sideways " + std::to_string(m.mirrorMin()) + ".." + std::to_string(m.mirrorMax());
    }
    return text;
}

struct SFit {
    const char* what;
    bool sideways;
    std::int32_t minX, minY, maxX, maxY;
    std::int32_t left, top, right, bottom;
    bool sameScale;
    const char* expected;
};

// Spans include both ends: pixels 5..94 give 90 and micrometres -6000..6000 give 12001. Origins
// are the two middles, (5 + 94) / 2 = 49. With the same scale both axes take the pair with the
// smaller ratio, so the content fits both ways: 90/12001 is less than 90/10001, and X wins.
// Sideways, the seam's length (Y) is measured against the pixel width and the seam's width (X)
// against the pixel height.
TEST(SnapshotMapping, fitting_choosesScaleAndOriginsByTheExtentsAndTheRectangle)
{
    const SFit cases[] = {
        {"wide content: the X pair sets the scale", false, -6000, 0, 6000, 10000, 5, 5, 94, 94, true,
         "90/12001 90/12001 at (49, 49) = (0, 5000)"},
        {"long content: the Y pair", false, -2500, 0, 2500, 30000, 5, 5, 94, 94, true,
         "90/30001 90/30001 at (49, 49) = (0, 15000)"},
        {"equal ratios take the Y pair", false, 0, 0, 89, 179, 0, 0, 89, 179, true,
         "180/180 180/180 at (44, 89) = (44, 89)"},
        {"each axis its own scale", false, -2500, 0, 2500, 30000, 5, 5, 94, 94, false,
         "90/5001 90/30001 at (49, 49) = (0, 15000)"},
        {"reversed extents count as a span of 1", false, 100, 0, -100, -50, 0, 0, 9, 19, true,
         "10/1 10/1 at (4, 9) = (0, -25)"},
        {"empty extents", false, 0, 0, 0, 0, 0, 0, 9, 9, false, "10/1 10/1 at (4, 4) = (0, 0)"},
        {"a difference beyond 32 bits counts as 1", false, kMin, kMin, kMax, kMax, 0, 0, 9, 9, true,
         "10/1 10/1 at (4, 4) = (0, 0)"},
        {"sideways, same scale: the seam's length meets the width", true, -2500, 0, 2500, 30000, 2, 2, 97, 47, true,
         "96/30001 96/30001 at (49, 24) = (15000, 0) sideways -2500..2500"},
        {"sideways, short seam: the width meets the height", true, -2500, 0, 2500, 3000, 2, 2, 97, 47, true,
         "46/5001 46/5001 at (49, 24) = (1500, 0) sideways -2500..2500"},
        {"sideways without same scale starts at the left edge", true, -2500, 0, 2500, 30000, 2, 2, 97, 47, false,
         "46/5001 46/5001 at (2, 24) = (0, 0) sideways -2500..2500"},
        {"sideways, reversed extents", true, 10, 10, -10, -10, 0, 0, 9, 9, false,
         "10/1 10/1 at (0, 4) = (10, 0) sideways 10..-10"},
    };
    for (const SFit& c : cases) {
        CSnapshotMapping mapping;
        if (c.sideways) {
            mapping.fitToRectSideways(c.minX, c.minY, c.maxX, c.maxY, c.left, c.top, c.right, c.bottom, c.sameScale);
        } else {
            mapping.fitToRect(c.minX, c.minY, c.maxX, c.maxY, c.left, c.top, c.right, c.bottom, c.sameScale);
        }
        // The case's name is streamed because all cases share this line, and a failure would
        // otherwise not tell which one broke.
        EXPECT_EQ(describe(mapping), c.expected) << c.what;
    }
}

TEST(SnapshotMapping, initialValues_mapOneToOneWithoutTurning)
{
    const CSnapshotMapping mapping;
    EXPECT_EQ(describe(mapping), "1/1 1/1 at (0, 0) = (0, 0)");
    EXPECT_EQ(mapping.zoom(), 1.0f);
    std::int32_t x = -7;
    std::int32_t y = 12;
    mapping.toPixel(x, y);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, 12);
}

TEST(SnapshotMapping, sidewaysTurn_runsTheSeamAlongPixelXAndMirrorsTheWidth)
{
    CSnapshotMapping mapping;
    // Both axes use 46/5001 here, so the seam may run past the right edge: y = 10000 gives 10000 *
    // 46 / 5001 = 91, plus the left edge 2 is 93. Across, x = 2500 is mirrored to -2500, which
    // gives -22, and 24 - 22 = 2.
    mapping.fitToRectSideways(-2500, 0, 2500, 30000, 2, 2, 97, 47, false);
    struct SPoint {
        std::int32_t x, y, px, py;
    };
    // The seam's start at the left edge; +X (right of the needle) at the top.
    const SPoint points[] = {{0, 0, 2, 24}, {2500, 0, 2, 2}, {-2500, 0, 2, 46}, {0, 10000, 93, 24}};
    for (const SPoint& p : points) {
        std::int32_t x = p.x;
        std::int32_t y = p.y;
        mapping.toPixel(x, y);
        EXPECT_EQ(x, p.px) << p.x << "," << p.y;
        EXPECT_EQ(y, p.py) << p.x << "," << p.y;
    }
}

struct SZoom {
    const char* what;
    std::int32_t pixels;
    std::int32_t micrometres;
    float zoom;
    std::int32_t x, y;
    std::int32_t px, py;
    std::int32_t backX, backY;
};

// At zoom 4 the span is 4000, and 700000 * 4000 = 2.8 billion exceeds 32 bits, so the product
// needs a wider type before the division by 5500. It gives 509090, plus the origin 10 is 509100.
// The way back yields 699998 and not 700000, as both divisions cut.
TEST(SnapshotMapping, zoom_truncatesTheZoomedSpanBeforeItMultiplies_andLongSeamsDoNotOverflow)
{
    const SZoom cases[] = {
        {"half", 90, 5500, 0.5f, 5500, 1100, 55, 19, 5500, 1100},
        {"double", 90, 5500, 2.0f, 5500, 1100, 190, 46, 5500, 1100},
        // 9 x 0.3 = 2.7 is cut to 2 before it multiplies.
        {"the zoomed span is cut", 9, 1000, 0.3f, 1000, -1000, 12, 8, 1000, -1000},
        {"700 mm at zoom 4", 1000, 5500, 4.0f, -700000, 700000, -509080, 509100, -699998, 699998},
        // A zoom that leaves no pixel: the way back answers the origin instead of dividing by zero.
        {"no pixel left", 5, 5500, 0.1f, 5500, 5500, 10, 10, 0, 0},
    };
    for (const SZoom& c : cases) {
        CSnapshotMapping mapping;
        mapping.setScale(c.pixels, c.micrometres);
        mapping.setZoom(c.zoom);
        mapping.setPixelOriginX(10);
        mapping.setPixelOriginY(10);
        std::int32_t x = c.x;
        std::int32_t y = c.y;
        mapping.toPixel(x, y);
        EXPECT_EQ(x, c.px) << c.what;
        EXPECT_EQ(y, c.py) << c.what;
        // Takes the pixels just computed, so the way back must divide by the same cut span: in the
        // 0.3 case 2 * 1000 / 2 returns 1000, where dividing by 2.7 would give 740.
        mapping.toModel(x, y);
        EXPECT_EQ(x, c.backX) << c.what;
        EXPECT_EQ(y, c.backY) << c.what;
    }
}

}  // namespace
}  // namespace sewsnaptest
