// Box motifs: a corner filled by a fan of back-and-forth stitches is recognised at a run start and sewn anew at the new size.
#include "RecalcProvider.h"

#include "ESPRecalc/BoxMotif.h"
#include "ESPRecalc/RecalcState.h"
#include "ESPRecalc/StitchRecalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace recalctest {
namespace {

struct SPoint {
    float x;
    float y;
};

SPoint along(SPoint from, SPoint to, float share)
{
    return {from.x + share * (to.x - from.x), from.y + share * (to.y - from.y)};
}

SPoint towards(SPoint from, SPoint to, float distance)
{
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    return along(from, to, distance / length);
}

// A box sewn as a fan: from the apex K2 along the diagonal to near K3, then
// back and forth between the diagonal and the two sides, each side point
// `spacing` farther from K3 than the last; back at K2, then K3, K2 and the end `k4`.
std::vector<SPoint> fanBox(SPoint k1, SPoint k2, SPoint k4, int steps, float spacing, SPoint end)
{
    const SPoint k3{k1.x + k4.x - k2.x, k1.y + k4.y - k2.y};
    std::vector<SPoint> points;
    for (int step = 1; step <= steps; ++step) {
        const SPoint onDiagonal = along(k3, k2, static_cast<float>(step) / static_cast<float>(steps + 1));
        points.push_back(onDiagonal);
        points.push_back(towards(k3, k4, static_cast<float>(step) * spacing));
        points.push_back(onDiagonal);
        points.push_back(towards(k3, k1, static_cast<float>(step) * spacing));
    }
    points.insert(points.end(), {k2, k3, k2, end});
    return points;
}

// A rhombus of 10 mm sides opening 60 degrees at the apex (0, 0).
constexpr SPoint kK1{-8.660254F, 5.0F};
constexpr SPoint kK2{0.0F, 0.0F};
constexpr SPoint kK4{-8.660254F, -5.0F};
constexpr SPoint kK3{kK1.x + kK4.x - kK2.x, kK1.y + kK4.y - kK2.y};

// Runs the look-ahead over `points` as window entries 1.., the needle at K2
// (scaled), K1 emitted before it. Answers the places it reached (scaled mm).
struct SLookAhead {
    bool box{false};
    int readIndex{0};
    std::vector<SPoint> emitted;
};

SLookAhead lookAhead(const std::vector<SPoint>& points, float scale, float spacing, bool measured)
{
    CListProvider provider({});
    resetRecalcState();
    setupTuning();
    setupParameters(scale, scale, 1.0F, 0.0F);
    RecalcState& state = recalcState();
    state.provider = &provider;
    state.recalculate = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        state.window[i + 1].x = points[i].x;
        state.window[i + 1].y = points[i].y;
    }
    state.entryCount = static_cast<int>(points.size());
    state.segmentLast = state.entryCount;
    state.readIndex = 1;
    state.lastEmittedX = kK2.x * scale;
    state.lastEmittedY = kK2.y * scale;
    state.regen.emittedX = state.lastEmittedX;
    state.regen.emittedY = state.lastEmittedY;
    state.regen.beforeRunX = kK1.x * scale;
    state.regen.beforeRunY = kK1.y * scale;
    state.regen.boxSpacing = spacing;
    state.regen.boxSpacingMeasured = measured;
    state.outX = static_cast<std::int32_t>(std::lround(kK2.x * scale * 10.0F));
    state.outY = static_cast<std::int32_t>(std::lround(kK2.y * scale * 10.0F));
    const std::int32_t startX = state.outX;
    const std::int32_t startY = state.outY;

    SLookAhead result;
    result.box = lookAheadBox(state.segmentLast);
    result.readIndex = state.readIndex;
    // The last move is written with the next one.
    bufferedWrite(0, 0, false);
    double x = startX;
    double y = startY;
    for (const SStitch& stitch : provider.output()) {
        x += stitch.dx;
        y += stitch.dy;
        // Long moves are written in pieces (jump code): the place is where the last piece ends.
        if (stitch.codes.empty() || stitch.codes.front() != 1) {
            result.emitted.push_back({static_cast<float>(x / 10.0), static_cast<float>(y / 10.0)});
        }
    }
    return result;
}

bool samePlace(SPoint a, SPoint b, float tolerance)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= tolerance;
}

// Inside the parallelogram K1 K2 K4 K3, give or take `margin` of each side's length.
bool insideBox(SPoint p, SPoint k1, SPoint k2, SPoint k4, float margin)
{
    // p = K2 + s (K1 - K2) + t (K4 - K2) with s and t in [0, 1].
    const float ax = k1.x - k2.x;
    const float ay = k1.y - k2.y;
    const float bx = k4.x - k2.x;
    const float by = k4.y - k2.y;
    const float px = p.x - k2.x;
    const float py = p.y - k2.y;
    const float det = ax * by - ay * bx;
    const float s = (px * by - py * bx) / det;
    const float t = (ax * py - ay * px) / det;
    return s >= -margin && s <= 1.0F + margin && t >= -margin && t <= 1.0F + margin;
}

SPoint halved(SPoint p)
{
    return {p.x / 2.0F, p.y / 2.0F};
}

TEST(BoxMotifs, aFanBoxAfterAMeasuredSpacingIsSewnAnewAtTheNewSize)
{
    const std::vector<SPoint> input = fanBox(kK1, kK2, kK4, 10, 1.0F, kK4);
    const SLookAhead result = lookAhead(input, 2.0F, 0.5F, true);
    ASSERT_TRUE(result.box);
    EXPECT_EQ(result.readIndex, static_cast<int>(input.size()) + 1);
    // Sides of 20 mm, spacing 0.5 mm: (20 - 0.5) / 0.5 + 0.8 gives 39 steps of
    // four points, then K2 and K4 (K3 is more than 4 mm from K2: not sewn).
    ASSERT_EQ(result.emitted.size(), 4U * 39U + 2U);
    EXPECT_TRUE(samePlace(result.emitted[result.emitted.size() - 2], {kK2.x * 2.0F, kK2.y * 2.0F}, 0.1F));
    EXPECT_TRUE(samePlace(result.emitted.back(), {kK4.x * 2.0F, kK4.y * 2.0F}, 0.1F));
    for (std::size_t i = 0; i < result.emitted.size(); ++i) {
        EXPECT_TRUE(insideBox(halved(result.emitted[i]), kK1, kK2, kK4, 0.01F)) << i;
    }
    // The fan: every other point lies on the diagonal, moving towards K2 by 0.9 of the spacing each step
    // (the sides are 4 mm or longer); the side points move out from K3 by the spacing.
    for (std::size_t step = 1; step < 39; ++step) {
        const SPoint diagonal = result.emitted[4 * step];
        const SPoint before = result.emitted[4 * (step - 1)];
        EXPECT_NEAR(std::hypot(diagonal.x - before.x, diagonal.y - before.y), 0.45, 0.15) << step;
        EXPECT_TRUE(samePlace(result.emitted[4 * step + 2], diagonal, 0.001F)) << step;
        const SPoint side = result.emitted[4 * step + 1];
        EXPECT_NEAR(std::hypot(side.x - kK3.x * 2.0F, side.y - kK3.y * 2.0F), 0.5 * (step + 1), 0.15) << step;
    }
}

TEST(BoxMotifs, whatIsNoBoxLeavesTheReadIndexAndEmitsNothing)
{
    const std::vector<SPoint> box = fanBox(kK1, kK2, kK4, 10, 1.0F, kK4);
    std::vector<SPoint> line;
    for (int i = 1; i <= 14; ++i) {
        line.push_back({static_cast<float>(i) * 2.0F, 0.0F});
    }
    struct SCase {
        const char* name;
        std::vector<SPoint> points;
    };
    const std::vector<SCase> cases = {
        {"a box cut off after five points", std::vector<SPoint>(box.begin(), box.begin() + 5)},
        {"a straight run of more than 12 points", line},
        {"K4 4 mm farther from K2 than K1", fanBox(kK1, kK2, kK4, 10, 1.0F, towards(kK2, kK4, 14.0F))},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const SLookAhead result = lookAhead(entry.points, 2.0F, 0.5F, true);
        EXPECT_FALSE(result.box);
        EXPECT_EQ(result.readIndex, 1);
        EXPECT_TRUE(result.emitted.empty());
    }
    // 2 mm farther is still a box.
    EXPECT_TRUE(lookAhead(fanBox(kK1, kK2, kK4, 10, 1.0F, towards(kK2, kK4, 12.0F)), 2.0F, 0.5F, true).box);
}

// A lead-in before the fan: from the apex K2 (run point 1) out to the right
// and back to K2 without a stitch that comes back along the one before it,
// then to K1 and back to K2 (run point `apex`, 3 or more; 1 is no lead-in),
// where the fan starts; the stitch back from K1 starts the second attempt
// with K1 before it. With `extraPoint` the fan's first stitch stops halfway
// along the diagonal, so that its start is tested one point later.
std::vector<SPoint> leadInThenBox(int apex, bool extraPoint)
{
    std::vector<SPoint> points;
    if (apex > 3) {
        for (int i = 1; i <= apex - 4; ++i) {
            points.push_back({3.0F * static_cast<float>(i), 3.0F * static_cast<float>(i % 2)});
        }
        points.push_back(kK2);
    }
    if (apex > 1) {
        points.push_back(kK1);
        points.push_back(kK2);
    }
    const std::vector<SPoint> box = fanBox(kK1, kK2, kK4, 10, 1.0F, kK4);
    if (extraPoint) {
        points.push_back(along(kK2, box.front(), 0.5F));
    }
    points.insert(points.end(), box.begin(), box.end());
    return points;
}

TEST(BoxMotifs, aBoxAfterALeadInIsFoundWhenItsStartLiesWithinTheFirstTwelvePoints)
{
    // The start is tested at the fan's fourth point (fifth with the extra
    // point) with the stitch after it: run point apex + 4 (apex + 5) is the
    // last one needed.
    struct SCase {
        int apex;
        bool extraPoint;
        bool box;
    };
    for (const SCase& entry :
         {SCase{1, false, true}, SCase{3, false, true}, SCase{6, false, true}, SCase{7, false, true},
          SCase{8, false, true}, SCase{9, false, false}, SCase{10, false, false}, SCase{1, true, true},
          SCase{3, true, true}, SCase{7, true, true}, SCase{8, true, false}}) {
        SCOPED_TRACE(testing::Message() << "apex " << entry.apex << (entry.extraPoint ? ", extra point" : ""));
        const std::vector<SPoint> input = leadInThenBox(entry.apex, entry.extraPoint);
        const SLookAhead result = lookAhead(input, 2.0F, 0.5F, true);
        ASSERT_EQ(result.box, entry.box);
        if (entry.box) {
            EXPECT_EQ(result.readIndex, static_cast<int>(input.size()) + 1);
            // The same box as without the lead-in: the same corners, the same fan.
            ASSERT_EQ(result.emitted.size(), 4U * 39U + 2U);
            EXPECT_TRUE(samePlace(result.emitted.back(), {kK4.x * 2.0F, kK4.y * 2.0F}, 0.1F));
        } else {
            EXPECT_EQ(result.readIndex, 1);
            EXPECT_TRUE(result.emitted.empty());
        }
    }
}

TEST(BoxMotifs, theSecondAttemptWithoutAStitchBackEndsWithoutABox)
{
    // Out to K1 and back, then a straight run: the stitch back from K1 starts
    // the second attempt, which finds no stitch coming back.
    std::vector<SPoint> input = {kK1, kK2};
    for (int i = 1; i <= 14; ++i) {
        input.push_back({static_cast<float>(i) * 2.0F, 0.0F});
    }
    const SLookAhead result = lookAhead(input, 2.0F, 0.5F, true);
    EXPECT_FALSE(result.box);
    EXPECT_EQ(result.readIndex, 1);
    EXPECT_TRUE(result.emitted.empty());
}

TEST(BoxMotifs, withoutAMeasuredSpacingOrAtScaleOneTheBoxIsCopied)
{
    const std::vector<SPoint> input = fanBox(kK1, kK2, kK4, 10, 1.0F, kK4);
    struct SCase {
        const char* name;
        float scale;
        bool measured;
    };
    for (const SCase& entry : {SCase{"no satin spacing measured yet", 2.0F, false}, SCase{"scale 1", 1.0F, true}}) {
        SCOPED_TRACE(entry.name);
        const SLookAhead result = lookAhead(input, entry.scale, 0.5F, entry.measured);
        ASSERT_TRUE(result.box);
        ASSERT_EQ(result.emitted.size(), input.size());
        for (std::size_t i = 0; i < input.size(); ++i) {
            EXPECT_TRUE(samePlace(result.emitted[i], {input[i].x * entry.scale, input[i].y * entry.scale}, 0.1F)) << i;
        }
    }
}

// Through the whole recalculation: a satin column of 20 stitches, 4 mm wide,
// ends at K2 with its last stitch from K1; a fan box of five steps fills the
// corner; two running stitches of 3 mm follow.
TEST(BoxMotifs, aBoxAtTheEndOfASatinColumnIsSewnAsAFanAtTheColumnsSpacing)
{
    std::vector<SStitch> input;
    for (int i = 0; i < 20; ++i) {
        input.push_back({4, (i % 2 == 0) ? 40 : -40, {}});
    }
    const SPoint k1{7.6F, 4.0F};
    const SPoint k2{8.0F, 0.0F};
    // K4 as far from K2 as K1, 60 degrees clockwise from it.
    const float side = std::hypot(k1.x - k2.x, k1.y - k2.y);
    const float toK1 = std::atan2(k1.y - k2.y, k1.x - k2.x);
    const SPoint k4{k2.x + side * std::cos(toK1 - 1.0472F), k2.y + side * std::sin(toK1 - 1.0472F)};
    std::vector<SPoint> path = fanBox(k1, k2, k4, 5, 0.7F, k4);
    const std::size_t boxPoints = path.size();
    path.push_back({k4.x + 3.0F, k4.y});
    path.push_back({k4.x + 6.0F, k4.y});
    SPoint at = k2;
    for (const SPoint& p : path) {
        const std::int32_t dx = static_cast<std::int32_t>(std::lround((p.x - at.x) * 10.0F));
        const std::int32_t dy = static_cast<std::int32_t>(std::lround((p.y - at.y) * 10.0F));
        input.push_back({dx, dy, {}});
        at.x += static_cast<float>(dx) / 10.0F;
        at.y += static_cast<float>(dy) / 10.0F;
    }
    CListProvider provider(input);
    recalculateStitchData(2.0F, 2.0F, 1.0F, 0.0F, &provider);

    std::vector<SPoint> places;
    double x = 0.0;
    double y = 0.0;
    for (const SStitch& stitch : provider.output()) {
        x += stitch.dx;
        y += stitch.dy;
        places.push_back({static_cast<float>(x / 10.0), static_cast<float>(y / 10.0)});
    }
    // The column's end at twice K2; the box from there on to twice K4.
    std::size_t columnEnd = 0;
    while (columnEnd < places.size() && !samePlace(places[columnEnd], {16.0F, 0.0F}, 0.1F)) {
        ++columnEnd;
    }
    std::size_t boxEnd = columnEnd;
    while (boxEnd < places.size() && !samePlace(places[boxEnd], {k4.x * 2.0F, k4.y * 2.0F}, 0.15F)) {
        ++boxEnd;
    }
    ASSERT_LT(boxEnd, places.size());
    // Rebuilt at the column's spacing, not copied: more fan points than the input had.
    EXPECT_GT(boxEnd - columnEnd - 1, boxPoints);
    EXPECT_TRUE(samePlace(places[boxEnd - 1], {16.0F, 0.0F}, 0.1F));
    // K1 is the point sewn before the column's end: the rebuilt column's rung ends there.
    ASSERT_GT(columnEnd, 0U);
    const SPoint sewnK1 = halved(places[columnEnd - 1]);
    for (std::size_t i = columnEnd + 1; i < boxEnd; ++i) {
        EXPECT_TRUE(insideBox(halved(places[i]), sewnK1, k2, k4, 0.05F)) << i;
    }
    // The running stitches go on from twice K4: 6 mm twice.
    EXPECT_TRUE(samePlace(places.back(), {(k4.x + 6.0F) * 2.0F, k4.y * 2.0F}, 0.2F));
}

}  // namespace
}  // namespace recalctest
