/*
 * Checks the conversion between design units, whose y runs up, and screen pixels, whose y runs
 * down. A test sets a mapping up in plain, rotated or perspective form, which fixes its centres
 * and extents, and then sends points through it in one or both directions. The arithmetic is in
 * whole numbers, so exact pixels are expected where the truncation can be worked out by hand and a
 * tolerance is used elsewhere. Rectangles are given as left, top, right, bottom, with the top of a
 * design normally the larger y.
 */
#include "UICEby/CCoordinateMapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

using UICEby::CCoordinateMapping;
using Rect = CCoordinateMapping::SRect;

namespace {

// The mapping overwrites its arguments in place. Taking x and y by value keeps the caller's point
// intact and lets the result be compared as a pair.
std::pair<std::int32_t, std::int32_t> toScreen(const CCoordinateMapping& mapping, std::int32_t x, std::int32_t y)
{
    mapping.designToScreen(x, y);
    return {x, y};
}

std::pair<std::int32_t, std::int32_t> toDesign(const CCoordinateMapping& mapping, std::int32_t x, std::int32_t y)
{
    mapping.screenToDesign(x, y);
    return {x, y};
}

using Point = std::pair<std::int32_t, std::int32_t>;

}  // namespace

TEST(CoordinateMapping, default_mapsXAndMinusYBothWays)
{
    const CCoordinateMapping mapping;
    // The last point goes to the ends of the range that can still be negated; the lowest 32-bit
    // value has no positive counterpart.
    for (const Point& p : {Point{0, 0}, Point{12, 34}, Point{-5, 7}, Point{INT32_MAX, -INT32_MAX}}) {
        EXPECT_EQ(toScreen(mapping, p.first, p.second), (Point{p.first, -p.second}));
        EXPECT_EQ(toDesign(mapping, p.first, p.second), (Point{p.first, -p.second}));
    }
    CCoordinateMapping changed;
    // A rotated set-up changes more than the extents, so comparing with a fresh mapping after
    // reset() shows that the rotation is gone too.
    changed.setUpRotated({0, 10, 10, 0}, {0, 0, 99, 99});
    EXPECT_NE(changed, mapping);
    changed.reset();
    EXPECT_EQ(changed, mapping);
}

TEST(CoordinateMapping, setUp_fillsTheScreen_withKeepAspectWhollyAndCentred)
{
    struct SCase {
        const char* what;
        Rect design;
        Rect screen;
        bool keepAspect;
        Point designPoint;
        Point screenPoint;
    };
    // In the 2:1 case 2000 by 1000 units fit 200 pixels at 10 units per pixel, around design
    // centre (999, 499) and screen centre (99, 99). For the left top, 99 - 999 / 10 gives 0 and 99
    // - 500 / 10 gives 49. Stretched, the height has 5 units per pixel, so 99 - 500 / 5 gives -1,
    // one row above the screen.
    const SCase cases[] = {
        // A 2:1 design in a square: the width fills it, the height is centred
        // (49 and 148 around the centre row 99; the centres truncate).
        {"2:1 left top", {0, 999, 1999, 0}, {0, 0, 199, 199}, true, {0, 999}, {0, 49}},
        {"2:1 right bottom", {0, 999, 1999, 0}, {0, 0, 199, 199}, true, {1999, 0}, {199, 148}},
        {"2:1 centre", {0, 999, 1999, 0}, {0, 0, 199, 199}, true, {999, 499}, {99, 99}},
        // Without keep aspect each axis fills on its own.
        {"2:1 stretched", {0, 999, 1999, 0}, {0, 0, 199, 199}, false, {0, 999}, {0, -1}},
        {"2:1 stretched bottom", {0, 999, 1999, 0}, {0, 0, 199, 199}, false, {1999, 0}, {199, 198}},
        {"1:2 in a square", {0, 1999, 999, 0}, {0, 0, 199, 199}, true, {0, 1999}, {50, -1}},
        // An empty or inverted rectangle is one unit: no division by zero.
        {"empty design", {5, 5, 5, 5}, {0, 0, 99, 99}, true, {5, 5}, {49, 49}},
        {"inverted design", {10, 0, 0, 10}, {0, 0, 99, 99}, false, {5, 5}, {49, 49}},
        {"inverted screen", {0, 100, 100, 0}, {50, 50, 40, 40}, true, {50, 50}, {45, 45}},
    };
    for (const SCase& c : cases) {
        CCoordinateMapping mapping;
        mapping.setUp(c.design, c.screen, c.keepAspect);
        EXPECT_EQ(toScreen(mapping, c.designPoint.first, c.designPoint.second), c.screenPoint) << c.what;
    }
}

TEST(CoordinateMapping, roundTrips_giveTheDesignPointBackWithinTruncation)
{
    struct SCase {
        const char* what;
        bool rotated;
        Rect design;
        Rect screen;
    };
    const SCase cases[] = {
        {"plain, shrinking", false, {-1700, 1000, 1700, -1000}, {0, 0, 479, 271}},
        {"plain, growing", false, {0, 100, 100, 0}, {10, 10, 409, 409}},
        {"rotated, shrinking", true, {-1700, 1000, 1700, -1000}, {0, 0, 271, 479}},
        {"rotated, growing", true, {0, 100, 200, 0}, {0, 0, 399, 799}},
    };
    for (const SCase& c : cases) {
        CCoordinateMapping mapping;
        if (c.rotated) {
            mapping.setUpRotated(c.design, c.screen);
        } else {
            mapping.setUp(c.design, c.screen, true);
        }
        // One screen pixel in design units, plus one for each truncation.
        const std::int32_t tolerance = mapping.designExtentX() / mapping.screenExtentX() + 2;
        // The steps are whole-number divisions, so a new case needs a design at least 7 units wide
        // and 5 high; a smaller one would give a step of 0 and a loop without end.
        for (std::int32_t x = c.design.left; x <= c.design.right; x += (c.design.right - c.design.left) / 7) {
            for (std::int32_t y = c.design.bottom; y <= c.design.top; y += (c.design.top - c.design.bottom) / 5) {
                const Point screen = toScreen(mapping, x, y);
                const Point back = toDesign(mapping, screen.first, screen.second);
                EXPECT_LE(std::abs(back.first - x), tolerance) << c.what << " " << x << "," << y;
                EXPECT_LE(std::abs(back.second - y), tolerance) << c.what << " " << x << "," << y;
            }
        }
    }
}

TEST(CoordinateMapping, rotated_runsTheDesignsXAlongTheScreensY)
{
    CCoordinateMapping mapping;
    // A wide design in a tall screen: a quarter turn fills it.
    mapping.setUpRotated({0, 999, 1999, 0}, {0, 0, 99, 199});
    const Point left = toScreen(mapping, 0, 500);
    const Point right = toScreen(mapping, 1999, 500);
    EXPECT_EQ(left.first, right.first);
    // 2000 units along 200 pixels and 1000 along 100 are both 10 units per pixel, so the spans
    // come to about 199 and 99. The absolute value leaves open which way the quarter turn goes.
    EXPECT_GT(std::abs(right.second - left.second), 190);
    const Point bottom = toScreen(mapping, 1000, 0);
    const Point top = toScreen(mapping, 1000, 999);
    EXPECT_EQ(bottom.second, top.second);
    EXPECT_GT(std::abs(bottom.first - top.first), 90);
}

TEST(CoordinateMapping, perspective_bendsTheHeight_andMapsScreenPointsBackPlainly)
{
    const Rect design{0, 1000, 1000, 0};
    CCoordinateMapping mapping;
    mapping.setUpPerspective(design, {0, 0, 201, 201});
    // The shrunk screen rectangle is 1..200: 200 pixels for 1001 units
    // around the centre row 100.
    const std::int32_t bottomY = toScreen(mapping, 500, 0).second;
    const std::int32_t topY = toScreen(mapping, 500, 1000).second;
    const std::int32_t halfwayY = toScreen(mapping, 500, 500).second;
    EXPECT_EQ(bottomY, 199);
    EXPECT_EQ(topY, 1);
    // A point halfway up the design is drawn about 61 percent of the way up the screen, as 0.5 *
    // 1.4285715 * 0.85 is 0.607. That is near row 79 instead of the centre row 100.
    const double share = static_cast<double>(bottomY - halfwayY) / (bottomY - topY);
    EXPECT_NEAR(share, 0.5 * 1.4285715 * 0.85, 0.01);
    // The bottom is widened by half, the top not.
    const std::int32_t bottomWidth = toScreen(mapping, 1000, 0).first - toScreen(mapping, 0, 0).first;
    const std::int32_t topWidth = toScreen(mapping, 1000, 1000).first - toScreen(mapping, 0, 1000).first;
    EXPECT_NEAR(static_cast<double>(bottomWidth) / topWidth, 1.5, 0.02);
    // Screen points map back with the plain formulas.
    CCoordinateMapping plain;
    // Going back ignores the bend, so the two directions aren't inverses here: design height 500
    // lands near row 79, and that row comes back as roughly 605.
    plain.setUp(design, {1, 1, 200, 200}, true);
    for (const Point& p : {Point{1, 1}, Point{100, 100}, Point{200, 57}}) {
        EXPECT_EQ(toDesign(mapping, p.first, p.second), toDesign(plain, p.first, p.second));
    }
    // A flat design (top on bottom) counts as one unit high.
    CCoordinateMapping flat;
    // Top and bottom are both 7, so the height would be 0 and could not serve as a divisor. What
    // is checked is that the call completes, not where the point lands.
    flat.setUpPerspective({0, 7, 100, 7}, {0, 0, 101, 101});
    EXPECT_NO_FATAL_FAILURE(toScreen(flat, 50, 7));
}

TEST(CoordinateMapping, farOutsidePoints_staySaturatedInsteadOfOverflowing)
{
    CCoordinateMapping mapping;
    mapping.setUp({-INT32_MAX, INT32_MAX, INT32_MAX, -INT32_MAX}, {0, 0, 0, 0}, false);
    // From -INT32_MAX to INT32_MAX there are 4294967295 units, more than 32 bits with a sign can
    // hold, so the extent stops at INT32_MAX.
    EXPECT_EQ(mapping.designExtentX(), INT32_MAX);
    CCoordinateMapping growing;
    growing.setUp({0, 1, 1, 0}, {-INT32_MAX, -INT32_MAX, INT32_MAX, INT32_MAX}, false);
    // Two units already cover the whole screen range, so a point this far out passes the limit on
    // both axes. The y is negative because the flip turns it into a large positive row.
    const Point far = toScreen(growing, INT32_MAX, -INT32_MAX);
    EXPECT_EQ(far.first, INT32_MAX);
    EXPECT_EQ(far.second, INT32_MAX);
    CCoordinateMapping tilted;
    tilted.setUpPerspective({0, 1, 1, 0}, {-INT32_MAX, -INT32_MAX, INT32_MAX, INT32_MAX});
    // Heights far above and far below the design both go through the perspective formula. No
    // result is fixed for them; the calls just have to complete.
    EXPECT_NO_FATAL_FAILURE(toScreen(tilted, INT32_MAX, INT32_MAX));
    EXPECT_NO_FATAL_FAILURE(toScreen(tilted, -INT32_MAX, -INT32_MAX));
}
