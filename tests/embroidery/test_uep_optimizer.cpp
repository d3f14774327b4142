// The design optimizer: its window over a design's points, short stitches marked or smoothed, and the hand-out.
#include "UepDesignFixture.h"

#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CDesign.h"
#include "UEPExp/CDesignOptimizer.h"
#include "UEPExp/CNormCoord.h"
#include "UEPExp/CStitchIterator.h"
#include "UEPI/CSimpleStitchIterator.h"
#include "UEPI/IStitchIterator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace uep {
namespace {

using UEPExp::CDesign;
using UEPExp::CDesignOptimizer;

// One step as the optimizer hands it out. The defaulted comparison is exact on the floats, which
// works because the expected coordinates here are whole numbers.
struct SStep {
    float x;
    float y;
    std::int32_t code;

    bool operator==(const SStep& other) const = default;
};

// Lets a failed EXPECT_EQ print a step in readable form; it must stay in the same namespace as
// SStep for gtest to find it.
std::ostream& operator<<(std::ostream& out, const SStep& step)
{
    return out << "(" << step.x << ", " << step.y << " code " << step.code << ")";
}

class UepOptimizer : public UepDesignTest {
protected:
    // Every hand-out until the window is empty.
    static std::vector<SStep> run(UEPI::IDesignOptimizer& optimizer, bool apply)
    {
        std::vector<SStep> steps;
        SStep step{};
        // The call that returns false adds nothing, so the last element is the last real step, the
        // one with the end code.
        while (optimizer.nextAbsolute(step.x, step.y, step.code, apply)) {
            steps.push_back(step);
        }
        return steps;
    }

    static std::vector<SStep> runOver(CDesign* design, std::int32_t mode, double minLengthMm, bool apply)
    {
        CDesignOptimizer optimizer(mode, minLengthMm);
        // The access object has to live until run returns: start only fills the window, and later
        // hand-outs draw further points through this iterator.
        UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = design->getStitchIterator();
        EXPECT_TRUE(optimizer.start(stitches.get()));
        return run(optimizer, apply);
    }

    // The pool is shared by the whole class, so this counts the window entries of every live
    // optimizer, not those of one.
    static std::uint32_t entriesInUse() { return UEPExp::CNormCoord::getClassPool().getUsedCount(); }

    // Reads the first stop layer only; a design with several layers would have the flags of the
    // others ignored.
    static std::vector<std::uint8_t> flagsOf(CDesign* design)
    {
        std::vector<std::uint8_t> flags;
        for (UEPExp::CStitchCoord* point = design->getFirstStopLayer()->getFirstPoint(); point != nullptr;
             point = point->getNext()) {
            flags.push_back(point->getFlags());
        }
        return flags;
    }
};

// Mode 0 leaves the points alone, 1 marks both ends of the short stitch (0x02), 2 and 4 move a
// point and mark it (0x01), and 3 moves it without a mark. With the minimum at 10 units, the
// stitch 20 to 25 needs its first end at 25 - 10 = 15.
TEST_F(UepOptimizer, aFiveUnitStitch_byMode)
{
    struct SCase {
        std::int32_t mode;
        float movedTo;  // the stitch's first point, handed out and in the design
        std::vector<std::uint8_t> flags;
    };
    // A stitch of 5 units between two of 20, minimum 1 mm: the first end
    // moves back along its straight neighbour until the stitch is 10 long.
    const std::vector<SCase> cases{
        {0, 20, {0x80, 0x80, 0x80, 0x80, 0x80}}, {1, 20, {0x80, 0x82, 0x82, 0x80, 0x80}},
        {2, 15, {0x80, 0x81, 0x80, 0x80, 0x80}}, {3, 15, {0x80, 0x80, 0x80, 0x80, 0x80}},
        {4, 15, {0x80, 0x81, 0x80, 0x80, 0x80}},
    };
    for (const SCase& c : cases) {
        CDesign* design = makeDesign({{{0, 0, S}, {20, 0, S}, {25, 0, S}, {45, 0, S}, {65, 0, S}}});
        // Five points give five steps: the first point is the start and is not handed out, and the
        // last comes twice, the second time with code 3.
        EXPECT_EQ(runOver(design, c.mode, 1.0, true),
                  (std::vector<SStep>{{c.movedTo, 0, 0}, {25, 0, 0}, {45, 0, 0}, {65, 0, 0}, {65, 0, 3}}))
            << "mode " << c.mode;
        EXPECT_EQ(layersOf(design),
                  (std::vector<LayerPoints>{{{0, 0, S}, {c.movedTo, 0, S}, {25, 0, S}, {45, 0, S}, {65, 0, S}}}))
            << "mode " << c.mode;
        EXPECT_EQ(flagsOf(design), c.flags) << "mode " << c.mode;
        // The optimizer inside runOver is gone by now, so an entry still counted here would be one
        // its window failed to give back.
        EXPECT_EQ(entriesInUse(), 0U);
    }
}

// The minimum is 60 units, so 105 - 60 would put the point at 45. Halfway between 0 and 100 is 50,
// which is the limit, and the stitch ends up 55 long. The stitch before it shrinks from 100 to 50,
// also under 60, which is why the first point carries 0x02 as well.
TEST_F(UepOptimizer, aStitchThatCannotGetLongEnough_movesHalfway_andStaysMarked)
{
    struct SCase {
        std::int32_t mode;
        std::vector<std::uint8_t> flags;
    };
    // Minimum 6 mm: the 5-unit stitch's end moves at most halfway to (0, 0)
    // and the stitch is still short (0x04); the stitch before the moved
    // point became short too.
    const std::vector<SCase> cases{
        {2, {0x82, 0x87, 0x82, 0x80}},
        {3, {0x80, 0x80, 0x80, 0x80}},
        {4, {0x82, 0x87, 0x82, 0x80}},
    };
    for (const SCase& c : cases) {
        CDesign* design = makeDesign({{{0, 0, S}, {100, 0, S}, {105, 0, S}, {205, 0, S}}});
        EXPECT_EQ(runOver(design, c.mode, 6.0, true),
                  (std::vector<SStep>{{50, 0, 0}, {105, 0, 0}, {205, 0, 0}, {205, 0, 3}}))
            << "mode " << c.mode;
        EXPECT_EQ(layersOf(design)[0][1], (SPoint{50, 0, S})) << "mode " << c.mode;
        // 0x87 joins the marks on one point: moved (0x01), end of a short stitch (0x02) and still
        // short (0x04), over the 0x80 seen on every point here. Mode 3 moves the point just as far
        // but leaves no mark.
        EXPECT_EQ(flagsOf(design), c.flags) << "mode " << c.mode;
    }
}

// A move counts as a stitch when neither of its ends is a jump point. In the third case the first
// end, 20, was reached from a jump, so the second end moves forward instead: 20 + 10 = 30, along
// the stitch towards 45.
TEST_F(UepOptimizer, onlyStitchesAreSmoothed_jumpPointsStayWhereTheyAre)
{
    struct SCase {
        const char* name;
        LayerPoints points;
        std::vector<SStep> handedOut;
        LayerPoints after;
        std::vector<std::uint8_t> flags;
    };
    // Minimum 1 mm, mode 2; each design has a move of 5 units.
    const std::vector<SCase> cases{
        {"a short move from a jump is no stitch",
         {{0, 0, S}, {20, 0, J}, {25, 0, S}, {45, 0, S}, {65, 0, S}},
         {{20, 0, 1}, {25, 0, 0}, {45, 0, 0}, {65, 0, 0}, {65, 0, 3}},
         {{0, 0, S}, {20, 0, J}, {25, 0, S}, {45, 0, S}, {65, 0, S}},
         {0x80, 0x80, 0x80, 0x80, 0x80}},
        {"a short move onto a jump is no stitch",
         {{0, 0, S}, {20, 0, S}, {25, 0, J}, {45, 0, S}, {65, 0, S}},
         {{20, 0, 0}, {25, 0, 1}, {45, 0, 0}, {65, 0, 0}, {65, 0, 3}},
         {{0, 0, S}, {20, 0, S}, {25, 0, J}, {45, 0, S}, {65, 0, S}},
         {0x80, 0x80, 0x80, 0x80, 0x80}},
        {"an end moves along a stitch, not along a jump: the other end moves",
         {{0, 0, J}, {20, 0, S}, {25, 0, S}, {45, 0, S}, {65, 0, S}},
         {{20, 0, 0}, {30, 0, 0}, {45, 0, 0}, {65, 0, 0}, {65, 0, 3}},
         {{0, 0, J}, {20, 0, S}, {30, 0, S}, {45, 0, S}, {65, 0, S}},
         {0x80, 0x80, 0x81, 0x80, 0x80}},
        {"a short stitch before a jump moves its first end",
         {{0, 0, S}, {20, 0, S}, {25, 0, S}, {45, 0, J}, {65, 0, S}},
         {{15, 0, 0}, {25, 0, 0}, {45, 0, 1}, {65, 0, 0}, {65, 0, 3}},
         {{0, 0, S}, {15, 0, S}, {25, 0, S}, {45, 0, J}, {65, 0, S}},
         {0x80, 0x81, 0x80, 0x80, 0x80}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDesign* design = makeDesign({c.points});
        EXPECT_EQ(runOver(design, 2, 1.0, true), c.handedOut);
        EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{c.after}));
        EXPECT_EQ(flagsOf(design), c.flags);
    }
    // Nor is a short move to or from a jump marked as a short stitch.
    CDesign* design = makeDesign({{{0, 0, S}, {20, 0, J}, {25, 0, S}, {45, 0, S}}});
    // The hand-out is not needed here. Mode 1 marked both ends of the same 5-unit length with 0x82
    // when they were stitches, so plain 0x80 shows that the jump made the difference.
    runOver(design, 1, 1.0, true);
    EXPECT_EQ(flagsOf(design), (std::vector<std::uint8_t>{0x80, 0x80, 0x80, 0x80}));
}

TEST_F(UepOptimizer, withoutApply_handsOutTheDesignsPoints_andClearsTheirMarks)
{
    CDesign* design = makeDesign({{{0, 0, S}, {20, 0, S}, {25, 0, S}, {45, 0, S}, {65, 0, S}}});
    // The mark is set by hand before the run, so that finding 0x80 afterwards proves the run
    // cleared it and not merely that nothing was set.
    design->getFirstStopLayer()->getFirstPoint()->getNext()->setFlagBits(CDesignOptimizer::kFlagShort);
    // Mode 2 would move the second point to 15; with apply false it is handed out at 20 and keeps
    // that place in the design.
    EXPECT_EQ(runOver(design, 2, 1.0, false),
              (std::vector<SStep>{{20, 0, 0}, {25, 0, 0}, {45, 0, 0}, {65, 0, 0}, {65, 0, 3}}));
    EXPECT_EQ(layersOf(design)[0][1], (SPoint{20, 0, S}));
    EXPECT_EQ(flagsOf(design), (std::vector<std::uint8_t>{0x80, 0x80, 0x80, 0x80, 0x80}));
}

TEST_F(UepOptimizer, withoutSmoothing_itHandsOutWhatTheStitchIteratorGives)
{
    // Two layers, a jump, a layer change and a trim, so that the comparison covers more step codes
    // than plain stitches and the end.
    CDesign* design = makeDesign({{{0, 0, J}, {10, 0, S}, {20, 5, S}}, {{40, 5, J}, {50, 5, UEPExp::kKindTrim}}});
    std::vector<SStep> expected;
    {
        UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk = design->getStitchIterator();
        SStep step{};
        while (walk.get()->nextMove(step.x, step.y, step.code)) {
            expected.push_back(step);
        }
    }
    // Must stop the test on a mismatch, since the next check indexes the third step, the one that
    // enters the second layer.
    ASSERT_EQ(expected.size(), 5U);
    EXPECT_EQ(expected[2].code, UEPI::kStepNextLayer);
    EXPECT_EQ(runOver(design, 0, 1.0, true), expected);

    CDesignOptimizer optimizer(0, 1.0);
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = design->getStitchIterator();
    // A second iterator over the same design with its own position, so the reference walk and the
    // optimizer advance side by side without taking each other's points.
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk = design->getStitchIterator();
    optimizer.start(stitches.get());
    std::int8_t dx = 0;
    std::int8_t dy = 0;
    std::int32_t code = 0;
    std::int8_t wantX = 0;
    std::int8_t wantY = 0;
    std::int32_t wantCode = 0;
    // The plain iterator sets the number of rounds. An optimizer that runs out early fails inside
    // the loop, and one that has steps left over fails at the check after it. The longest move
    // here is 20 units, well within the int8 range of the deltas.
    while (walk.get()->nextDelta(wantX, wantY, wantCode)) {
        ASSERT_TRUE(optimizer.nextRelative(dx, dy, code, true));
        EXPECT_EQ(dx, wantX);
        EXPECT_EQ(dy, wantY);
        EXPECT_EQ(code, wantCode);
    }
    EXPECT_FALSE(optimizer.nextRelative(dx, dy, code, true));
}

TEST_F(UepOptimizer, aDesignOfOnePoint_givesItsPositionWithTheEndCode_thenNothing)
{
    CDesign* design = makeDesign({{{7, 3, S}}});
    CDesignOptimizer optimizer(2, 1.0);
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = design->getStitchIterator();
    ASSERT_TRUE(optimizer.start(stitches.get()));
    // Starts at 1 so that the zeros checked below must have been written by the call.
    std::int8_t dx = 1;
    std::int8_t dy = 1;
    std::int32_t code = 0;
    ASSERT_TRUE(optimizer.nextRelative(dx, dy, code, true));
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(code, UEPI::kStepEnd);
    float x = -1;
    float y = -1;
    // Both hand-out forms consume the same window: nextRelative already took the end step, so
    // nextAbsolute finds nothing and leaves its output arguments as they were.
    EXPECT_FALSE(optimizer.nextAbsolute(x, y, code, true));
    EXPECT_EQ(x, -1);  // untouched
}

// With 100 points the window cannot run dry during the test, and gaps of 20 units stay above the
// 10-unit minimum, so no smoothing interferes.
TEST_F(UepOptimizer, theWindowHoldsTenEntries_andGivesThemBack)
{
    LayerPoints points;
    for (int i = 0; i < 100; ++i) {
        points.push_back({static_cast<float>(i * 20), 0, S});
    }
    CDesign* design = makeDesign({points});
    const std::uint32_t before = entriesInUse();
    {
        CDesignOptimizer optimizer(2, 1.0);
        UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = design->getStitchIterator();
        optimizer.start(stitches.get());
        EXPECT_EQ(entriesInUse(), before + 10);
        SStep step{};
        optimizer.nextAbsolute(step.x, step.y, step.code, true);
        // A hand-out frees one entry and takes in the next point, so the count stays the same
        // while the design still has points.
        EXPECT_EQ(entriesInUse(), before + 10);
    }
    EXPECT_EQ(entriesInUse(), before);
}

// After two hand-outs the window spans the points 40 to 220. The refused start keeps those entries
// but cuts off the supply, so 60 to 220 come out as nine steps, and 220 again with the end code
// makes ten. The design itself goes on to 580.
TEST_F(UepOptimizer, startWithAForeignIterator_isRefused_andTheWindowRunsOutWithoutFurtherPoints)
{
    LayerPoints points;
    for (int i = 0; i < 30; ++i) {
        points.push_back({static_cast<float>(i * 20), 0, S});
    }
    CDesign* design = makeDesign({points});
    CDesignOptimizer optimizer(1, 1.0);
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = design->getStitchIterator();
    optimizer.start(stitches.get());
    SStep step{};
    optimizer.nextAbsolute(step.x, step.y, step.code, true);
    optimizer.nextAbsolute(step.x, step.y, step.code, true);

    UEPI::CIteratorAccess<UEPI::IStitchIterator*> simple(new UEPI::CSimpleStitchIterator());
    EXPECT_FALSE(optimizer.start(simple.get()));
    const std::vector<SStep> rest = run(optimizer, true);
    ASSERT_EQ(rest.size(), 10U);
    EXPECT_EQ(rest.front(), (SStep{60, 0, 0}));
    EXPECT_EQ(rest.back(), (SStep{220, 0, 3}));  // the window's last point, with the end code
}

TEST_F(UepOptimizer, aCombinedDesignMakesOne_withTheMinimumInDesignUnits)
{
    UEPExp::CCombinedDesign combined;
    // The caller owns the optimizer it gets. The cast pointer below is just a view of the same
    // object and must not be deleted.
    std::unique_ptr<UEPI::IDesignOptimizer> optimizer(combined.createOptimizer(3, 1.5));
    auto* made = dynamic_cast<CDesignOptimizer*>(optimizer.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getMode(), 3);
    // The argument is in millimetres and the stored length in units of a tenth: 1.5 becomes 15.
    EXPECT_DOUBLE_EQ(made->getMinLength(), 15.0);
}

}  // namespace
}  // namespace uep
