// The stitch kinds: where the needle goes in for running, triple and satin stitches along an outline and for a
// fill over an area, checked against the shape they stitch.
#include "Stitches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace designgen {
namespace {

double longestStitch(const Piece& piece)
{
    double longest = 0.0;
    for (std::size_t i = 1; i < piece.size(); ++i) {
        longest = std::max(longest, distance(piece[i - 1], piece[i]));
    }
    return longest;
}

double shortestStitch(const Piece& piece)
{
    double shortest = 1e9;
    for (std::size_t i = 1; i < piece.size(); ++i) {
        shortest = std::min(shortest, distance(piece[i - 1], piece[i]));
    }
    return shortest;
}

bool hasPointNear(const Piece& piece, SPoint p)
{
    return std::any_of(piece.begin(), piece.end(), [p](SPoint q) { return distance(p, q) < 1e-6; });
}

TEST(StitchKinds, aRunningStitch_keepsItsLength_andEveryCorner_andAClosedOneEndsWhereItBegan)
{
    SPolyline square = rectangle({0, 0}, 10, 10);
    const Piece run = runAlong(square, SRunSettings{3.0}, {9.0, 9.5});
    ASSERT_FALSE(run.empty());
    // It starts at the corner nearest to the given point and comes back to it.
    EXPECT_NEAR(run.front().x, 10.0, 1e-9);
    EXPECT_NEAR(run.front().y, 10.0, 1e-9);
    EXPECT_NEAR(distance(run.front(), run.back()), 0.0, 1e-9);
    EXPECT_LE(longestStitch(run), 3.0 + 1e-9);
    for (const SPoint corner : {SPoint{0, 0}, SPoint{10, 0}, SPoint{0, 10}}) {
        EXPECT_TRUE(hasPointNear(run, corner)) << corner.x << "," << corner.y;
    }
    // Four sides of 10 mm, each in four stitches of 2.5 mm.
    EXPECT_EQ(run.size(), 17U);
}

TEST(StitchKinds, anOpenRun_startsAtItsNearerEnd)
{
    SPolyline line;
    line.points = {{0, 0}, {10, 0}};
    const Piece run = runAlong(line, SRunSettings{2.5}, {12, 1});
    ASSERT_EQ(run.size(), 5U);
    EXPECT_NEAR(run.front().x, 10.0, 1e-9);
    EXPECT_NEAR(run.back().x, 0.0, 1e-9);
}

TEST(StitchKinds, aTripleStitch_sewsEachStitchForwardBackAndForward)
{
    SPolyline line;
    line.points = {{0, 0}, {5, 0}};
    const Piece triple = tripleAlong(line, SRunSettings{2.5}, {0, 0});
    const std::vector<double> xs{0, 2.5, 0, 2.5, 5, 2.5, 5};
    ASSERT_EQ(triple.size(), xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(triple[i].x, xs[i], 1e-9) << i;
    }
}

TEST(StitchKinds, aSatinColumn_crossesItsCentreAtHalfTheWidthEachSide_andEndsWhereItBegan)
{
    SPolyline line;
    line.points = {{0, 0}, {0, 20}};
    const SSatinSettings settings{4.0, 0.5, true};
    const Piece satin = satinAlong(line, settings, {0, 0});
    ASSERT_GT(satin.size(), 40U);
    EXPECT_NEAR(distance(satin.front(), {0, 0}), 0.0, 1e-9);
    EXPECT_NEAR(distance(satin.back(), {0, 0}), 0.0, 1e-9);
    // After the underlay along the centre: the column's points on either side.
    int left = 0;
    int right = 0;
    for (const SPoint& p : satin) {
        if (std::abs(std::abs(p.x) - 2.0) < 1e-6) {
            (p.x < 0 ? left : right) += 1;
        } else {
            EXPECT_NEAR(p.x, 0.0, 1e-6);
        }
    }
    EXPECT_EQ(std::abs(left - right), 1) << left << " " << right;
    // Forty rows of 0.5 mm over 20 mm.
    EXPECT_EQ(left + right, 41);
    EXPECT_LE(longestStitch(satin), std::hypot(4.0, 0.5) + 1e-6);
}

TEST(StitchKinds, aFill_coversItsArea_rowByRow_andLeavesItsHolesOpen)
{
    const std::vector<SPolyline> ring = {circle({0, 0}, 10), circle({0, 0}, 4)};
    const SFillSettings settings{0.0, 0.4, 3.0};
    const std::vector<Piece> pieces = fillArea(ring, settings, {-20, 0});
    // Left and right of the hole the rows part: the ring is sewn in parts.
    ASSERT_GE(pieces.size(), 2U);
    std::vector<double> rows;
    for (const Piece& piece : pieces) {
        EXPECT_LE(longestStitch(piece), 3.0 + 1e-6);
        EXPECT_GE(shortestStitch(piece), 0.3 - 1e-6);
        for (const SPoint& p : piece) {
            const double r = std::hypot(p.x, p.y);
            EXPECT_LE(r, 10.0 + 1e-6);
            EXPECT_GE(r, 4.0 - 0.3) << p.x << "," << p.y;
            rows.push_back(p.y);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end(), [](double a, double b) { return std::abs(a - b) < 1e-6; }),
               rows.end());
    // A row every 0.4 mm over the 20 mm of the ring (the row steps at its ends add none).
    EXPECT_GE(rows.size(), 49U);
    // The part nearest to the point given comes first.
    EXPECT_LT(pieces.front().front().x, 0.0);
}

TEST(StitchKinds, aFillAtAnAngle_runsItsRowsAtThatAngle)
{
    const SFillSettings settings{45.0, 0.5, 3.0};
    const std::vector<Piece> pieces = fillArea({rectangle({0, 0}, 20, 20)}, settings, {0, 0});
    ASSERT_EQ(pieces.size(), 1U);
    const Piece& piece = pieces.front();
    // Along a row: x and y grow together.
    int along = 0;
    for (std::size_t i = 1; i < piece.size(); ++i) {
        const SPoint d = piece[i] - piece[i - 1];
        if (length(d) > 1.0 && std::abs(std::abs(d.x) - std::abs(d.y)) < 1e-6) {
            ++along;
        }
    }
    EXPECT_GT(along, static_cast<int>(piece.size()) / 2);
    for (const SPoint& p : piece) {
        EXPECT_GE(p.x, -1e-6);
        EXPECT_LE(p.x, 20 + 1e-6);
        EXPECT_GE(p.y, -1e-6);
        EXPECT_LE(p.y, 20 + 1e-6);
    }
}

}  // namespace
}  // namespace designgen
