// What a stitch run is so far and where it ends: running stitches, satin columns, fills, the hand-back and closing a run.
#include "ESPRecalc/RecalcGeometry.h"
#include "ESPRecalc/RecalcState.h"
#include "ESPRecalc/RunClassification.h"
#include "ESPRecalc/StitchRecalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct SPoint {
    float x;
    float y;
};

// A run on a record set up for a scaled pass, so that the classifiers run.
class StitchRecalcClassification : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetRecalcState();
        setupTuning();
        setupParameters(1.5F, 1.5F, 1.0F, 0.0F);
        resetRun();
    }

    // Feeds the points (the first starts the run); the index of the point
    // that ended the run, or -1.
    static int feed(const std::vector<SPoint>& points)
    {
        startRunAt(points.front().x, points.front().y);
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (addRunPoint(points[i].x, points[i].y)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // A zigzag of stitches of `length` mm across x, each reversal turning by `reversal` degrees.
    static std::vector<SPoint> zigzag(int stitches, float length, float reversal)
    {
        const float tilt = (180.0F - reversal) / 2.0F * 0.0174533F;
        std::vector<SPoint> points{{0.0F, 0.0F}};
        for (int i = 0; i < stitches; ++i) {
            const SPoint& last = points.back();
            const float dx = ((i % 2 == 0) ? 1.0F : -1.0F) * length * std::cos(tilt);
            points.push_back({last.x + dx, last.y + length * std::sin(tilt)});
        }
        return points;
    }

    static std::vector<SPoint> line(int stitches, float length, float degrees)
    {
        std::vector<SPoint> points{{0.0F, 0.0F}};
        const float angle = degrees * 0.0174533F;
        for (int i = 0; i < stitches; ++i) {
            points.push_back({points.back().x + length * std::cos(angle), points.back().y + length * std::sin(angle)});
        }
        return points;
    }

    static void turnAndGo(std::vector<SPoint>& points, float length, float degrees)
    {
        const float angle = degrees * 0.0174533F;
        points.push_back({points.back().x + length * std::cos(angle), points.back().y + length * std::sin(angle)});
    }
};

TEST_F(StitchRecalcClassification, equalZigzagIsSatinFromItsThirdPoint)
{
    const std::vector<SPoint> points = zigzag(8, 3.0F, 170.0F);
    startRunAt(points[0].x, points[0].y);
    EXPECT_FALSE(addRunPoint(points[1].x, points[1].y));
    EXPECT_FALSE(recalcState().satin);
    EXPECT_FALSE(addRunPoint(points[2].x, points[2].y));
    EXPECT_TRUE(recalcState().satin);
    for (std::size_t i = 3; i < points.size(); ++i) {
        EXPECT_FALSE(addRunPoint(points[i].x, points[i].y)) << i;
    }
    EXPECT_TRUE(recalcState().satin);
    EXPECT_EQ(recalcState().cornerCount, 7);
}

TEST_F(StitchRecalcClassification, reversalInTheSameSenseEndsTheColumn)
{
    // The last reversal turned by -170°; another one of -170° repeats its sense.
    std::vector<SPoint> points = zigzag(5, 3.0F, 170.0F);
    const float last = std::atan2(points[5].y - points[4].y, points[5].x - points[4].x) / 0.0174533F;
    std::vector<SPoint> close = points;
    turnAndGo(close, 3.0F, last - 170.0F);
    EXPECT_EQ(feed(close), -1);
    // The column has ended: its last stitch runs back along the one before,
    // which makes the run a fill candidate from the point before.
    EXPECT_TRUE(recalcState().fillCandidate);
    EXPECT_EQ(recalcState().fillStart, 6);

    resetRun();
    std::vector<SPoint> far = points;
    turnAndGo(far, 9.5F, last - 170.0F);
    EXPECT_EQ(feed(far), 6);
    EXPECT_TRUE(recalcState().satin);
    EXPECT_FALSE(recalcState().fill || recalcState().fillCandidate);
    EXPECT_EQ(recalcState().handBack, 1);
}

TEST_F(StitchRecalcClassification, shortAndLongStitchReversingAreAFillNotASatin)
{
    std::vector<SPoint> points{{0.0F, 0.0F}, {2.0F, 0.0F}};
    turnAndGo(points, 5.5F, 175.0F);
    EXPECT_EQ(feed(points), -1);
    EXPECT_FALSE(recalcState().satin);
    EXPECT_TRUE(recalcState().fill);
    EXPECT_EQ(recalcState().fillStart, 2);
}

TEST_F(StitchRecalcClassification, straightEqualLineIsRunningAndATurnOfFiftyDegreesEndsIt)
{
    std::vector<SPoint> points = line(4, 3.0F, 0.0F);
    EXPECT_EQ(feed(points), -1);
    EXPECT_TRUE(recalcState().running);
    turnAndGo(points, 3.0F, 50.0F);
    resetRun();
    EXPECT_EQ(feed(points), 5);
    EXPECT_EQ(recalcState().handBack, 1);
}

TEST_F(StitchRecalcClassification, shortRunsAreEmittedPlain)
{
    // A running run of three points.
    EXPECT_EQ(feed(line(2, 3.0F, 0.0F)), -1);
    EXPECT_TRUE(recalcState().running);
    recalcState().readIndex = 10;
    EXPECT_EQ(closeRun(false, true), 3);
    EXPECT_TRUE(recalcState().plain);
    EXPECT_FALSE(recalcState().running);

    // A satin that ends with fewer than 4 points leaves all but two to the next run.
    resetRun();
    EXPECT_EQ(feed(zigzag(2, 3.0F, 170.0F)), -1);
    ASSERT_TRUE(recalcState().satin);
    recalcState().handBack = 1;
    EXPECT_EQ(closeRun(false, false), 2);
    EXPECT_EQ(recalcState().handBack, 1);
    EXPECT_TRUE(recalcState().plain);
    EXPECT_FALSE(recalcState().satin);
}

TEST_F(StitchRecalcClassification, widthThatTriplesEndsASatinExceptNearlyStraightBack)
{
    struct SCase {
        float lastReversal;
        bool ends;
    };
    for (const SCase& entry : {SCase{156.0F, true}, SCase{173.0F, false}}) {
        resetRun();
        std::vector<SPoint> points = zigzag(6, 9.0F, 179.0F);
        const float last = std::atan2(points[6].y - points[5].y, points[6].x - points[5].x) / 0.0174533F;
        turnAndGo(points, 9.0F, last - entry.lastReversal);
        const int ended = feed(points);
        EXPECT_EQ(ended == 7, entry.ends) << entry.lastReversal;
        if (entry.ends) {
            EXPECT_GE(recalcState().handBack, 1);
        }
    }
}

TEST_F(StitchRecalcClassification, stitchShorterThanNineHundredthsClosesTheRunAndHandsOnePointBack)
{
    EXPECT_EQ(feed({{0.0F, 0.0F}, {1.0F, 0.0F}, {2.0F, 0.0F}, {2.05F, 0.0F}}), 3);
    EXPECT_EQ(recalcState().handBack, 1);
    resetRun();
    EXPECT_EQ(feed({{0.0F, 0.0F}, {0.05F, 0.0F}}), 1);
    EXPECT_TRUE(recalcState().plain);
    EXPECT_EQ(recalcState().handBack, 0);
}

TEST_F(StitchRecalcClassification, runAddressesAlternateSidesRowByRow)
{
    struct SCase {
        int number;
        int side;
        int row;
    };
    for (const SCase& entry : {SCase{1, 1, 1}, SCase{2, 2, 1}, SCase{3, 1, 2}, SCase{2000, 2, 1000}}) {
        int side = 0;
        int row = 0;
        runPosition(entry.number, side, row);
        EXPECT_EQ(side, entry.side) << entry.number;
        EXPECT_EQ(row, entry.row) << entry.number;
    }
    int side = 2;
    int row = 3;
    EXPECT_TRUE(advanceRunPosition(3, side, row));
    EXPECT_EQ(side, 1);
    EXPECT_EQ(row, 5);
    EXPECT_TRUE(advanceRunPosition(-8, side, row));
    EXPECT_EQ(side, 1);
    EXPECT_EQ(row, 1);
    EXPECT_FALSE(recalcState().runPositionFailed);
    EXPECT_FALSE(advanceRunPosition(-1, side, row));
    EXPECT_TRUE(recalcState().runPositionFailed);
}

}  // namespace
