// Regeneration of recognised runs at a new size: running stitches re-walked, satin columns rebuilt rung by rung, split satin stitches.
#include "RecalcProvider.h"

#include "ESPRecalc/RecalcState.h"
#include "ESPRecalc/Regeneration.h"
#include "ESPRecalc/StitchRecalculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace recalctest {
namespace {

using Stitches = std::vector<SStitch>;

struct SPlace {
    double x;
    double y;
};

Stitches recalculate(const Stitches& input, float scaleX, float scaleY, float spacing = 1.0F, float split = 0.0F)
{
    CListProvider provider(input);
    recalculateStitchData(scaleX, scaleY, spacing, split, &provider);
    return provider.output();
}

// The needle places the output reaches (0.1 mm), the start left out; split
// pieces of long moves (jump code) are joined to the place they lead to.
std::vector<SPlace> places(const Stitches& output)
{
    std::vector<SPlace> reached;
    double x = 0.0;
    double y = 0.0;
    for (std::size_t i = 1; i + 1 < output.size(); ++i) {
        x += output[i].dx;
        y += output[i].dy;
        const bool piece = !output[i].codes.empty() && output[i].codes.front() == 1;
        if (!piece) {
            reached.push_back({x, y});
        }
    }
    return reached;
}

double distance(const SPlace& a, const SPlace& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A straight line of `count` stitches of `length` units along x.
Stitches line(int count, std::int32_t length)
{
    return Stitches(static_cast<std::size_t>(count), SStitch{length, 0, {}});
}

// A satin column along x: stitches `width` units across, advancing `advance` units each.
Stitches satin(int count, std::int32_t width, std::int32_t advance)
{
    Stitches stitches;
    for (int i = 0; i < count; ++i) {
        stitches.push_back({advance, (i % 2 == 0) ? width : -width, {}});
    }
    return stitches;
}

TEST(StitchRegeneration, runningStitchesAreReWalkedAtTheirLength)
{
    struct SCase {
        const char* name;
        Stitches input;
        float scale;
        std::size_t minStitches;
        std::size_t maxStitches;
        double stitchLength;
    };
    const std::vector<SCase> cases = {
        {"10 stitches of 2 mm at scale 2 give about 20 of 2 mm", line(10, 20), 2.0F, 19, 21, 20.0},
        {"20 stitches of 3 mm at scale 1.5 give about 30 of 3 mm", line(20, 30), 1.5F, 29, 31, 30.0},
        {"20 stitches of 2 mm at scale 0.5 give about 10 of 2 mm", line(20, 20), 0.5F, 9, 11, 20.0},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const std::vector<SPlace> reached = places(recalculate(entry.input, entry.scale, entry.scale));
        ASSERT_GE(reached.size(), entry.minStitches);
        EXPECT_LE(reached.size(), entry.maxStitches);
        double inputLength = 0.0;
        for (const SStitch& stitch : entry.input) {
            inputLength += stitch.dx;
        }
        // The line keeps its scaled end and stays straight.
        EXPECT_NEAR(reached.back().x, inputLength * entry.scale, 1.0);
        SPlace previous{0.0, 0.0};
        for (std::size_t i = 0; i < reached.size(); ++i) {
            EXPECT_NEAR(reached[i].y, 0.0, 1.0) << i;
            // Evening out the end moves the last stitches by a quarter of the leftover at most.
            EXPECT_NEAR(distance(previous, reached[i]), entry.stitchLength, entry.stitchLength / 4.0 + 1.0) << i;
            previous = reached[i];
        }
    }
}

// A path of 2 mm stitches that bends by 30 degrees after every third stitch:
// at scale 0.5 the stitches at the bends shrink with the design, the straight
// ones keep their length.
TEST(StitchRegeneration, atHalfScaleOnlyTheStitchesAtBendsShrink)
{
    Stitches input;
    for (int i = 0; i < 12; ++i) {
        const double angle = 30.0 * (i / 3) * 3.14159265 / 180.0;
        input.push_back({static_cast<std::int32_t>(std::lround(20.0 * std::cos(angle))),
                         static_cast<std::int32_t>(std::lround(20.0 * std::sin(angle))),
                         {}});
    }
    const std::vector<SPlace> reached = places(recalculate(input, 0.5F, 0.5F));
    // 12 mm of path scaled: six stitches of 2 mm if nothing shrank.
    EXPECT_GT(reached.size(), 6U);
    SPlace previous{0.0, 0.0};
    double shortest = 100.0;
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const double length = distance(previous, reached[i]);
        EXPECT_LE(length, 21.0) << i;
        EXPECT_GE(length, 10.0) << i;
        shortest = std::min(shortest, length);
        previous = reached[i];
    }
    // The first stitch lies on the straight start and keeps its length; the next meets a bend.
    ASSERT_GE(reached.size(), 2U);
    EXPECT_NEAR(distance(SPlace{0.0, 0.0}, reached[0]), 20.0, 1.0);
    EXPECT_LT(distance(reached[0], reached[1]), 18.0);
    EXPECT_LT(shortest, 16.0);
}

TEST(StitchRegeneration, aLeftoverBelowATenthOfAMillimetreAddsNoStitch)
{
    // 10 stitches of 2 mm at 1.5: 30 mm, exactly 15 stitches of 2 mm.
    const std::vector<SPlace> reached = places(recalculate(line(10, 20), 1.5F, 1.5F));
    ASSERT_EQ(reached.size(), 15U);
    for (std::size_t i = 1; i < reached.size(); ++i) {
        EXPECT_NEAR(distance(reached[i - 1], reached[i]), 20.0, 1.0) << i;
    }
}

struct SColumn {
    std::size_t stitches{0};
    double width{0.0};
    double length{0.0};
};

SColumn measureColumn(const std::vector<SPlace>& reached)
{
    SColumn column;
    column.stitches = reached.size();
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    for (const SPlace& place : reached) {
        minX = std::min(minX, place.x);
        maxX = std::max(maxX, place.x);
        minY = std::min(minY, place.y);
        maxY = std::max(maxY, place.y);
    }
    column.width = maxY - minY;
    column.length = maxX - minX;
    return column;
}

TEST(StitchRegeneration, satinColumnsAreRebuiltAtTheSpacingTheyHad)
{
    // 20 stitches 4 mm wide, each 0.2 mm further along x: rows 0.4 mm apart on each edge.
    const Stitches input = satin(20, 40, 2);
    struct SCase {
        const char* name;
        float scale;
        float spacing;
        double width;
        double minRatio;
        double maxRatio;
    };
    const std::vector<SCase> cases = {
        {"scale 2: about twice the rungs, 8 mm wide", 2.0F, 1.0F, 80.0, 1.8, 2.2},
        {"scale 1.5: about one and a half the rungs, 6 mm wide", 1.5F, 1.0F, 60.0, 1.35, 1.65},
        {"spacing factor 0.5 at scale 1.01: twice the rungs", 1.01F, 0.5F, 40.4, 1.8, 2.2},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const std::vector<SPlace> reached = places(recalculate(input, entry.scale, entry.scale, entry.spacing));
        const SColumn column = measureColumn(reached);
        EXPECT_NEAR(column.width, entry.width, 1.0);
        EXPECT_NEAR(column.length, 40.0 * entry.scale, 2.0);
        const double ratio = static_cast<double>(column.stitches) / static_cast<double>(input.size());
        EXPECT_GE(ratio, entry.minRatio);
        EXPECT_LE(ratio, entry.maxRatio);
    }
}

// The rebuilt column keeps the input's shape: rungs alternate between the
// two edges, and the column ends on the input's last point.
TEST(StitchRegeneration, aRebuiltColumnAlternatesEdgesAndEndsOnTheLastPoint)
{
    const std::vector<SPlace> reached = places(recalculate(satin(20, 40, 2), 2.0F, 2.0F));
    ASSERT_FALSE(reached.empty());
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const double edge = (i % 2 == 0) ? 80.0 : 0.0;
        EXPECT_NEAR(reached[i].y, edge, 1.0) << i;
    }
    EXPECT_NEAR(reached.back().x, 80.0, 1.0);
    EXPECT_NEAR(reached.back().y, 0.0, 1.0);
}

// Satin splitting on its own: a 20 mm stitch split at 8 mm is cut in three
// pieces, the cuts staggered by 0.05 of a piece; the next stitch takes the
// next stagger value, 0.15.
TEST(StitchRegeneration, longSatinStitchesAreSplitWithStaggeredCuts)
{
    CListProvider provider({});
    resetRecalcState();
    setupTuning();
    setupParameters(1.0F, 1.0F, 1.0F, 8.0F);
    recalcState().provider = &provider;
    splitEmit(0.0F, 0.0F, 1);
    splitEmit(20.0F, 0.0F, 1);
    splitEmit(20.0F, 20.0F, 0);
    // Short stitches are not split.
    splitEmit(20.0F, 27.0F, 1);
    emitPoint(0.0F, 0.0F);
    Stitches output = provider.output();
    output.push_back({0, 0, {}});
    const std::vector<SPlace> reached = places(output);
    const std::vector<SPlace> expected = {{63.0, 0.0},    {130.0, 0.0},   {200.0, 0.0},  {200.0, 57.0},
                                          {200.0, 123.0}, {200.0, 200.0}, {200.0, 270.0}};
    ASSERT_GE(reached.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(reached[i].x, expected[i].x, 1.0) << i;
        EXPECT_NEAR(reached[i].y, expected[i].y, 1.0) << i;
    }
}

// Splitting through the engine: 10 mm satin stitches split at 4 mm come out
// in pieces of at most the split length plus a quarter piece of stagger.
TEST(StitchRegeneration, aSplitColumnHasNoStitchLongerThanTheSplitLength)
{
    const std::vector<SPlace> reached = places(recalculate(satin(20, 100, 3), 1.0F, 1.0F, 1.0F, 4.0F));
    ASSERT_GT(reached.size(), 40U);
    for (std::size_t i = 1; i < reached.size(); ++i) {
        EXPECT_LE(distance(reached[i - 1], reached[i]), 40.0 + 0.25 * 100.0 / 3.0 + 1.0) << i;
    }
}

// Sectioning of a satin column of 31 points by its sharp-corner marks.
TEST(StitchRegeneration, satinColumnsAreCutAtTheirSharpCorners)
{
    struct SCorner {
        int point;
        float degrees;
    };
    struct SCase {
        const char* name;
        std::vector<SCorner> corners;
        std::vector<int> sectionEnds;
    };
    const std::vector<SCase> cases = {
        {"no sharp corner: one section", {}, {31}},
        {"a corner at point 9: the section ends at point 8", {{9, 40.0F}}, {8, 31}},
        {"a corner at point 8: the end, 6 points in, moves back to point 6", {{8, 40.0F}}, {6, 31}},
        {"a corner too close to the section start does not cut", {{4, 40.0F}}, {31}},
        {"a corner beyond 270 degrees cuts as well", {{9, 300.0F}}, {8, 31}},
        {"two corners: three sections", {{9, 40.0F}, {21, 40.0F}}, {8, 20, 31}},
        {"a wide corner ends the cutting: the rest is one section", {{9, 150.0F}, {21, 40.0F}}, {31}},
        {"many sharp corners on both sides: one section",
         {{3, 40.0F},  {4, 40.0F},  {5, 40.0F},  {6, 40.0F},  {7, 40.0F},  {8, 40.0F},  {9, 40.0F},
          {10, 40.0F}, {11, 40.0F}, {12, 40.0F}, {13, 40.0F}, {14, 40.0F}, {15, 40.0F}, {16, 40.0F},
          {17, 40.0F}, {18, 40.0F}, {19, 40.0F}, {20, 40.0F}, {21, 40.0F}, {22, 40.0F}},
         {31}},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        CListProvider provider({});
        resetRecalcState();
        setupTuning();
        setupParameters(2.0F, 2.0F, 1.0F, 0.0F);
        RecalcState& state = recalcState();
        state.provider = &provider;
        state.satin = true;
        for (int number = 1; number <= 31; ++number) {
            state.pointX[number] = 0.2F * static_cast<float>(number);
            state.pointY[number] = (number % 2 == 1) ? 0.0F : 4.0F;
        }
        for (const SCorner& corner : entry.corners) {
            state.cornerKept[corner.point] = false;
            state.cornerAngle[corner.point] = corner.degrees * state.degToRad;
            ++state.sharpCorners[(corner.point % 2 == 1) ? 1 : 2];
        }
        regenerateSatin(1, 31);
        const RecalcRegeneration& regen = state.regen;
        EXPECT_EQ(std::vector<int>(regen.sectionEnds, regen.sectionEnds + regen.sectionCount), entry.sectionEnds);
        EXPECT_TRUE(state.moved);
    }
}

// The last rungs of a rebuilt column are evened out: no gap between two
// rungs is much shorter or longer than the spacing (0.4 mm), whatever the
// leftover after the last full spacing (at 1.45 and 1.75 half a spacing,
// which would otherwise be one half-spaced rung).
TEST(StitchRegeneration, theLastRungsOfAColumnAreEvenedOut)
{
    for (const float scale : {1.3F, 1.45F, 1.6F, 1.75F, 2.2F}) {
        SCOPED_TRACE(scale);
        const std::vector<SPlace> reached = places(recalculate(satin(21, 40, 2), scale, scale));
        ASSERT_GT(reached.size(), 10U);
        // The rungs' edge-0 points, along x; the column still ends where it did.
        std::vector<double> edge;
        for (const SPlace& place : reached) {
            if (std::fabs(place.y) < 1.0) {
                edge.push_back(place.x);
            }
        }
        for (std::size_t i = 1; i < edge.size(); ++i) {
            const double gap = edge[i] - edge[i - 1];
            EXPECT_GE(gap, 2.5) << i << " of " << edge.size();
            EXPECT_LE(gap, 5.5) << i << " of " << edge.size();
        }
        EXPECT_NEAR(edge.back(), 40.0 * scale, 1.0);
    }
}

// A column whose rail 2 is the inner rail of a curve: its stitches are
// shorter than rail 1's (ratio 0.75) and carry the sharp corners. The
// column is cut where that taper ends, and in the tapered section rail 2's
// points are drawn towards the middle of the column.
struct STaperColumn {
    int points;
    // Rows from this one on have rail-2 stitches this long (mm); before it 0.3 mm.
    int longFrom;
    float longStitch;
    int firstSharpRow;  // rail-2 rows from this one ...
    int lastSharpRow;   // ... to this one have a sharp corner
    int guideCorners;   // sharp corners counted on rail 1 (none marked)
};

RecalcState& loadTaperColumn(CListProvider& provider, const STaperColumn& column)
{
    resetRecalcState();
    setupTuning();
    setupParameters(2.0F, 2.0F, 1.0F, 0.0F);
    RecalcState& state = recalcState();
    state.provider = &provider;
    state.satin = true;
    float inner = 0.0F;
    for (int number = 1; number <= column.points; ++number) {
        const int row = (number + 1) / 2;
        if (number % 2 == 1) {
            state.pointX[number] = 0.4F * static_cast<float>(row - 1);
            state.pointY[number] = 0.0F;
        } else {
            if (row > 1) {
                inner += (row >= column.longFrom) ? column.longStitch : 0.3F;
            }
            state.pointX[number] = inner;
            state.pointY[number] = 4.0F;
        }
    }
    for (int row = column.firstSharpRow; row <= column.lastSharpRow; ++row) {
        state.cornerKept[2 * row] = false;
        ++state.sharpCorners[2];
    }
    state.sharpCorners[1] = column.guideCorners;
    return state;
}

TEST(StitchRegeneration, aColumnWithSharpCornersOnItsInnerRailIsCutWhereItsTaperEnds)
{
    struct SCase {
        const char* name;
        STaperColumn column;
        std::vector<int> sectionEnds;
        bool shortened;
    };
    const std::vector<SCase> cases = {
        {"a taper to row 12, then long inner stitches: cut after row 12", {41, 13, 0.6F, 7, 11, 0}, {24, 41}, true},
        {"a taper to the column's end: one section, shortened", {41, 99, 0.0F, 7, 11, 0}, {41}, true},
        {"a taper that ends three rows before the end: the column is closing",
         {41, 18, 0.6F, 7, 11, 0},
         {34, 41},
         true},
        {"more than five rows in a row without a kept corner: no taper", {41, 13, 0.6F, 5, 11, 0}, {41}, false},
        {"a taper of four rows is too short: no section", {41, 5, 0.6F, 7, 11, 0}, {41}, false},
        {"corners on the guide rail and no shortening stitch: the search fails", {41, 13, 0.6F, 7, 11, 1}, {41}, false},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        CListProvider provider({});
        RecalcState& state = loadTaperColumn(provider, entry.column);
        regenerateSatin(1, entry.column.points);
        const RecalcRegeneration& regen = state.regen;
        EXPECT_EQ(std::vector<int>(regen.sectionEnds, regen.sectionEnds + regen.sectionCount), entry.sectionEnds);
        EXPECT_TRUE(state.moved);
        // The emitted points: rail 1 stays on its edge (0), rail 2's are
        // drawn in from 8 mm when the inner rail is shortened.
        Stitches output = provider.output();
        output.push_back({0, 0, {}});
        bool drawnIn = false;
        for (const SPlace& place : places(output)) {
            EXPECT_TRUE(place.y < 1.0 || place.y > 40.0) << place.y;
            drawnIn = drawnIn || (place.y > 40.0 && place.y < 75.0);
        }
        EXPECT_EQ(drawnIn, entry.shortened);
    }
}

// A fill in the run buffer: rows of the given stitch counts, each `rowLength`
// mm along x, back and forth, `spacing` mm apart; the first stitch of each
// row climbs to it, so each row end is a single corner.
void loadFill(const std::vector<int>& stitchesPerRow, float rowLength, float spacing)
{
    RecalcState& state = recalcState();
    float x = 0.0F;
    float y = 0.0F;
    int number = 1;
    state.pointX[1] = 0.0F;
    state.pointY[1] = 0.0F;
    for (std::size_t row = 0; row < stitchesPerRow.size(); ++row) {
        const float sense = (row % 2 == 0) ? 1.0F : -1.0F;
        const int stitches = stitchesPerRow[row];
        for (int i = 0; i < stitches; ++i) {
            const float fromX = x;
            const float fromY = y;
            x += sense * rowLength / static_cast<float>(stitches);
            if (row > 0 && i == 0) {
                y += spacing;
            }
            ++number;
            state.pointX[number] = x;
            state.pointY[number] = y;
            state.length[number] = std::hypot(x - fromX, y - fromY);
            state.turn[number] = (row > 0 && i == 0) ? state.pi : 0.0F;
        }
        if (row + 1 < stitchesPerRow.size()) {
            state.cornerMark[number] = true;
        }
    }
    state.points = number;
}

// A record set up for a pass at `scale` with a fill in its run buffer.
void setUpFill(CListProvider& provider, float scale, const std::vector<int>& stitchesPerRow, float rowLength)
{
    resetRecalcState();
    setupTuning();
    setupParameters(scale, scale, 1.0F, 0.0F);
    RecalcState& state = recalcState();
    state.provider = &provider;
    state.fill = true;
    state.skip = 1;
    loadFill(stitchesPerRow, rowLength, 0.4F);
}

// Splits the needle places into rows: the x direction changes between rows.
std::vector<std::vector<SPlace>> rowsOf(const std::vector<SPlace>& reached)
{
    std::vector<std::vector<SPlace>> rows;
    int sense = 0;
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const int step = (i == 0) ? 0 : ((reached[i].x > reached[i - 1].x) ? 1 : -1);
        if (rows.empty() || (sense != 0 && step != sense)) {
            rows.emplace_back();
            if (i > 0) {
                rows.back().push_back(reached[i - 1]);
            }
        }
        sense = (rows.back().size() <= 1) ? step : sense;
        rows.back().push_back(reached[i]);
    }
    return rows;
}

// The output of the record's provider as needle places from the origin.
std::vector<SPlace> placesFrom(const CListProvider& provider)
{
    Stitches output{{0, 0, {}}};
    output.insert(output.end(), provider.output().begin(), provider.output().end());
    output.push_back({0, 0, {}});
    return places(output);
}

// 10 rows of 20 mm with stitches of 4 mm, rebuilt at 1.5: rows of 30 mm
// with penetrations 4 mm apart, the phases of alternate rows 1 mm and 3 mm
// from their start, the rows 0.4 mm apart as in the input.
TEST(StitchRegeneration, fillsAreRebuiltAsRowsAtTheirStitchLengthAndRowSpacing)
{
    CListProvider provider({});
    setUpFill(provider, 1.5F, std::vector<int>(10, 5), 20.0F);
    RecalcState& state = recalcState();
    regenerateColumn(state.points);
    EXPECT_TRUE(state.moved);
    EXPECT_FLOAT_EQ(state.regen.fillLength, 4.0F);
    EXPECT_FLOAT_EQ(state.regen.offsetA, 1.0F);
    EXPECT_FLOAT_EQ(state.regen.offsetB, 3.0F);
    // One more point pushes the last one out of the delayed writer.
    emitPoint(0.0F, 0.0F);
    std::vector<SPlace> reached = placesFrom(provider);
    reached.pop_back();
    ASSERT_FALSE(reached.empty());
    // The first row: from the start, penetrations from 1 mm on every 4 mm, to 30 mm.
    EXPECT_NEAR(reached.front().x, 10.0, 1.0);
    const std::vector<std::vector<SPlace>> rows = rowsOf(reached);
    // 3.6 mm of rows scaled to 5.4 mm at 0.4 mm: about 14 rows.
    EXPECT_GE(rows.size(), 12U);
    EXPECT_LE(rows.size(), 16U);
    int fullGaps = 0;
    int gaps = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double low = 1e9;
        double high = -1e9;
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            low = std::min(low, rows[r][i].x);
            high = std::max(high, rows[r][i].x);
            EXPECT_GE(rows[r][i].x, -1.0) << r;
            EXPECT_LE(rows[r][i].x, 301.0) << r;
            if (i > 0) {
                const double gap = std::fabs(rows[r][i].x - rows[r][i - 1].x);
                EXPECT_LE(gap, 41.0) << r << " " << i;
                ++gaps;
                fullGaps += (std::fabs(gap - 40.0) <= 1.0) ? 1 : 0;
            }
        }
        if (r + 1 < rows.size()) {
            EXPECT_GE(high - low, 280.0) << r;
        }
    }
    // Inside the rows the penetrations are 4 mm apart; only the row ends cut a stitch short.
    EXPECT_GE(fullGaps * 10, gaps * 7);
    EXPECT_LE(reached.back().y, 55.0);
}

// Rows that are single stitches longer than 8 mm: five or more in a row are
// rebuilt as a satin column, with the satin spacing; two stay fill rows.
TEST(StitchRegeneration, longSingleStitchRowsOfAFillBecomeASatinColumn)
{
    struct SCase {
        const char* name;
        std::vector<int> rows;
        bool satin;
    };
    std::vector<int> tenSingle(4, 5);
    tenSingle.insert(tenSingle.end(), 10, 1);
    std::vector<int> fourSingle(4, 5);
    fourSingle.insert(fourSingle.end(), 4, 1);
    fourSingle.insert(fourSingle.end(), 4, 5);
    const std::vector<SCase> cases = {
        {"ten single rows after four rows of five stitches", tenSingle, true},
        {"only single rows", std::vector<int>(10, 1), true},
        {"four single rows between rows of five stitches", fourSingle, false},
        {"no single rows", std::vector<int>(10, 5), false},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        CListProvider provider({});
        setUpFill(provider, 1.5F, entry.rows, 10.0F);
        RecalcState& state = recalcState();
        regenerateColumn(state.points);
        EXPECT_TRUE(state.moved);
        EXPECT_EQ(state.regen.sectionCount > 0, entry.satin);
        EXPECT_FALSE(state.regen.satinInFill);
        emitPoint(0.0F, 0.0F);
        const std::vector<SPlace> reached = placesFrom(provider);
        // The rebuilt fill stays within its scaled area: 15 mm wide.
        for (std::size_t i = 0; i + 2 < reached.size(); ++i) {
            EXPECT_GE(reached[i].x, -1.0) << i;
            EXPECT_LE(reached[i].x, 151.0) << i;
        }
    }
}

// A split length below the smallest piece (1 mm) splits as 1 mm does: a
// 10 mm stitch gives at most ten pieces, not a thousand.
TEST(StitchRegeneration, aTinySplitLengthSplitsNoFinerThanTheSmallestPiece)
{
    CListProvider provider({});
    resetRecalcState();
    setupTuning();
    setupParameters(1.0F, 1.0F, 1.0F, 0.01F);
    recalcState().provider = &provider;
    splitEmit(0.0F, 0.0F, 1);
    splitEmit(10.0F, 0.0F, 1);
    emitPoint(0.0F, 0.0F);
    const std::vector<SPlace> reached = placesFrom(provider);
    EXPECT_GE(reached.size(), 8U);
    EXPECT_LE(reached.size(), 13U);
}

}  // namespace
}  // namespace recalctest
