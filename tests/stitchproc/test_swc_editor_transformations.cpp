// The stitch transformations of the sewing-side editors: the triple stitch, the step-stitch split, the pattern extrema and the small geometry helpers.
#include "SwcEditorTestSupport.h"

#include "USPModel/CPattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace swceditortest;
using USP::CElementRef;

// Runs the editor helper on small element trees and compares the stitches it leaves behind with
// expected lists. A tree is described by stitch counts, so {{3, 2}} is one pattern with a segment
// of three stitches and one of two. The triple-stitch tests hand the tree to the editor first,
// because the helper refuses a segment of another combination. The step-stitch and extrema tests
// build free-standing segments and patterns instead, and the geometry tests call static functions
// without a fixture. A true result also covers the case that there was nothing to do, so the tests
// check the stitches as well as the result.
class SwcTripleStitchTest : public CSwcEditorFixture {
protected:
    // Segment 0 of pattern 0 of the editor's combination, with sources.
    CElementRef editSegment(const std::vector<std::vector<std::int32_t>>& tree)
    {
        // Copies are made for each segment of pattern 0, not just the one returned, because
        // tripling the last stitch also looks at the following segment.
        USP::AElement* root = edit(tree);
        for (std::int32_t s = 0; s < root->getChild(0)->getChildCount(); ++s) {
            static_cast<USP::CSegment*>(childOf(root, {0, s}))->makeActionCopies();
        }
        return CElementRef(childOf(root, {0, 0}));
    }
    // The 0.0F start value fixes the type of the running sum; an integer 0 would cut off the
    // fraction at each addition.
    static float sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0F); }
};

// A stitch v becomes v, -v, v in X and in Y, so its net movement stays v. Three stitches give 1 +
// 2 * 3 = 7. In the expected marks, index 4 stays false because it is the original third stitch,
// which had no mark; the two stitches inserted after it are marked.
TEST_F(SwcTripleStitchTest, everyStitchAfterTheFirstGoesBackAndForward)
{
    const CElementRef segment = editSegment({{3}});
    segment->getChild(1)->addOwnParameter(boolParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC, true));
    const auto swc = makeEditor();

    EXPECT_TRUE(swc->getHelper().applyTripleStitch(segment, longParameter(Param::SEW_PATTERN_TRIPLE_STITCH, 1)));

    EXPECT_EQ(childXs(segment), (std::vector<float>{0, 1, -1, 1, 2, -2, 2}));
    EXPECT_EQ(childYs(segment), (std::vector<float>{1, 1, -1, 1, 1, -1, 1}));
    // The step-stitch mark of the first stitch that has one goes to every new stitch.
    EXPECT_EQ(childMarks(segment, Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC),
              (std::vector<bool>{false, true, true, true, false, true, true}));
    EXPECT_TRUE(segment->getChild(2)->isEditorInserted());
}

TEST_F(SwcTripleStitchTest, lastStitchClosesTheSourceSumAfterTakingTheNextSegmentsStart)
{
    const CElementRef segment = editSegment({{3, 2}});
    USP::CSegment& next = asSegment(CElementRef(segment->getOwner()->getChild(1)));
    // The 5 is set on the next segment's working action and reappears in the tripled last stitch
    // as 2 + 5 = 7. The final 2 leaves that start out again, so the total is 0 + 1 - 1 + 1 + 7 - 7
    // + 2 = 3.
    next.getWorkingAction(0)->setX(5.0F);
    const auto swc = makeEditor();

    EXPECT_TRUE(swc->getHelper().applyTripleStitch(segment, longParameter(Param::SEW_PATTERN_TRIPLE_STITCH, 2)));

    // The last stitch is tripled with the next segment's start added, then
    // closes the sum of the sources (0 + 1 + 2).
    EXPECT_EQ(childXs(segment), (std::vector<float>{0, 1, -1, 1, 7, -7, 2}));
    EXPECT_FLOAT_EQ(sum(childXs(segment)), 3.0F);
}

// The parameter's value counts, not its presence: the stitch with true stays single, while the one
// with false is tripled as if it had no parameter. That gives 1 + 1 + 3 = 5 stitches.
TEST_F(SwcTripleStitchTest, suppressedStitchIsNotTripled)
{
    const CElementRef segment = editSegment({{3}});
    segment->getChild(1)->addOwnParameter(boolParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH, true));
    segment->getChild(2)->addOwnParameter(boolParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH, false));
    const auto swc = makeEditor();

    EXPECT_TRUE(swc->getHelper().applyTripleStitch(segment, longParameter(Param::SEW_PATTERN_TRIPLE_STITCH, 1)));

    EXPECT_EQ(childXs(segment), (std::vector<float>{0, 1, 2, -2, 2}));
}

// A segment counts as satin here through its elongation style of 1. Plain segments are tripled for
// the values 1 and 2 even in mode 0, satin ones for 1 and 3 in mode 2. "satin 3, mode 1" fails on
// the mode alone, "satin 2, mode 2" on the value alone.
TEST_F(SwcTripleStitchTest, satinSegmentsNeedModeTwoAndPlainOnesOneOrTwo)
{
    struct SCase {
        const char* what;
        bool satin;
        std::int32_t triple;
        std::int32_t mode;
        bool tripled;
    };
    const SCase cases[] = {
        {"plain 1", false, 1, 0, true},         {"plain 2", false, 2, 0, true},
        {"plain 3", false, 3, 2, false},        {"plain 0", false, 0, 2, false},
        {"satin 1, mode 2", true, 1, 2, true},  {"satin 3, mode 2", true, 3, 2, true},
        {"satin 3, mode 1", true, 3, 1, false}, {"satin 2, mode 2", true, 2, 2, false},
    };
    const auto swc = makeEditor();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        setCurrent(longParameter(Param::SEW_TRIPLE_STITCH_MODE, c.mode));
        // A new tree is needed for each case, since a segment tripled by the case before would
        // already hold seven stitches. The editor made before the loop works on whichever
        // combination was set last.
        const CElementRef segment = editSegment({{3}});
        if (c.satin) {
            segment->addOwnParameter(longParameter(Param::SEW_ELONGATION_STYLE, 1));
        }
        // The result is true for the refused cases too; only the stitch count, 7 or 3, tells
        // whether tripling took place.
        EXPECT_TRUE(
            swc->getHelper().applyTripleStitch(segment, longParameter(Param::SEW_PATTERN_TRIPLE_STITCH, c.triple)));
        EXPECT_EQ(segment->getChildCount(), c.tripled ? 7 : 3);
    }
}

// A null parameter or a null segment means there is nothing to do, which counts as success and
// leaves the log empty. A segment from a foreign combination, in the next test, returns false
// instead.
TEST_F(SwcTripleStitchTest, withoutParameterOrSegmentNothingHappens)
{
    const CElementRef segment = editSegment({{3}});
    const auto swc = makeEditor();
    EXPECT_TRUE(swc->getHelper().applyTripleStitch(segment, PARI::CParameterRef()));
    EXPECT_TRUE(swc->getHelper().applyTripleStitch(CElementRef(), longParameter(Param::SEW_PATTERN_TRIPLE_STITCH, 1)));
    EXPECT_EQ(childXs(segment), (std::vector<float>{0, 1, 2}));
    EXPECT_TRUE(log.empty());
}

TEST_F(SwcTripleStitchTest, segmentOutsideTheEditorsCombinationIsNotChanged)
{
    editSegment({{3}});
    const CElementRef other = makeTree({{3}});
    const CElementRef segment(childOf(other.get(), {0, 0}));
    static_cast<USP::CSegment*>(segment.get())->makeActionCopies();
    const auto swc = makeEditor();

    EXPECT_FALSE(swc->getHelper().applyTripleStitch(segment, longParameter(Param::SEW_PATTERN_TRIPLE_STITCH, 1)));

    EXPECT_EQ(childXs(segment), (std::vector<float>{0, 1, 2}));
    // The foreign segment sits at the same position {0, 0} as one in the editor's own combination.
    // This check makes sure that the helper did not triple that one in its place.
    EXPECT_EQ(childOf(editor().getCombination().get(), {0, 0})->getChildCount(), 3);
    EXPECT_TRUE(log.empty());
}

using SwcStepStitchTest = CSwcEditorFixture;

// The X step of 3 moves to a new third stitch, while the second keeps the feed of 0.5 and has an X
// of 0. The mark and the X balance are found on the lateral part afterwards, so the second stitch
// no longer carries the mark.
TEST_F(SwcStepStitchTest, secondStitchIsSplitIntoFeedAndLateralPart)
{
    const auto swc = makeEditor();
    const CElementRef segment = makeSegment({1, 3});
    asSegment(segment).getWorkingAction(1)->addOwnParameter(
        boolParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC, true));
    segment->getChild(1)->setFfx(0.5F);
    segment->getChild(1)->addOwnParameter(boolParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC, true));
    segment->getChild(1)->addOwnParameter(floatParameter(Param::SEW_BALANCE_X, 2.0F));

    EXPECT_TRUE(swc->getHelper().splitStepStitch(segment));

    ASSERT_EQ(segment->getChildCount(), 3);
    EXPECT_EQ(editortest::stepsOf(segment->getChild(1)), (editortest::SSteps{0.0F, 0.5F, 1.0F}));
    EXPECT_EQ(editortest::stepsOf(segment->getChild(2)), (editortest::SSteps{3.0F, 0.0F, 0.0F}));
    EXPECT_EQ(childMarks(segment, Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC),
              (std::vector<bool>{false, false, true}));
    EXPECT_FLOAT_EQ(ownFloat(segment->getChild(2), Param::SEW_BALANCE_X), 2.0F);
}

// The first segment has a marked working action but three stitches, the second has two stitches
// but no mark. Neither is split, and the result is still true.
TEST_F(SwcStepStitchTest, otherSegmentsAreLeftAlone)
{
    const auto swc = makeEditor();
    const CElementRef three = makeSegment({1, 2, 3});
    asSegment(three).getWorkingAction(1)->addOwnParameter(
        boolParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC, true));
    const CElementRef unmarked = makeSegment({1, 2});
    EXPECT_TRUE(swc->getHelper().splitStepStitch(three));
    EXPECT_TRUE(swc->getHelper().splitStepStitch(unmarked));
    EXPECT_EQ(childXs(three), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(childXs(unmarked), (std::vector<float>{1, 2}));
}

class SwcPatternExtremaTest : public CSwcEditorFixture {
protected:
    // Returns the value of a parameter whose minimum and maximum must both equal it. A missing
    // parameter gives -1, which cannot be mistaken for an extremum, as the expected ones are
    // widths or absolute values. The checks are EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    static float fixedValue(const USP::AElement& pattern, std::int32_t id)
    {
        const PARI::CParameterRef parameter = pattern.findOwnParameter(id);
        if (!parameter) {
            return -1.0F;
        }
        EXPECT_FLOAT_EQ(parameter->getMin()->getFloat(), parameter->getValue()->getFloat());
        EXPECT_FLOAT_EQ(parameter->getMax()->getFloat(), parameter->getValue()->getFloat());
        return parameter->getValue()->getFloat();
    }
};

TEST_F(SwcPatternExtremaTest, initialWidthIsLimitedToTheMachineRange)
{
    processor().prepareLinks(false);
    // The X range spans 4.5 - (-4.5) = 9, so the initial width of 12 is cut to 9. The other four
    // bounds are passed as null.
    const double lower = -4.5;
    const double upper = 4.5;
    processor().setMachineRanges(&lower, &upper, nullptr, nullptr, nullptr, nullptr);
    const CElementRef tree = makeTree({{3}});
    const CElementRef pattern(tree->getChild(0));
    pattern->addOwnParameter(floatParameter(Param::SEW_PATTERN_INITIAL_WIDTH, 12.0F));
    const auto swc = makeEditor();

    swc->getHelper().ensurePatternExtremaProperties(pattern);

    EXPECT_FLOAT_EQ(fixedValue(*pattern, Param::SEW_PATTERN_EXTREMA_X), 9.0F);
    // The Y extrema are the pattern's largest |Y|.
    const auto& extents = static_cast<const USP::AAdvancedElement&>(*pattern);
    EXPECT_FLOAT_EQ(fixedValue(*pattern, Param::SEW_PATTERN_EXTREMA_Y),
                    std::max(std::fabs(extents.getMaxY()), std::fabs(extents.getMinY())));
}

TEST_F(SwcPatternExtremaTest, narrowInitialWidthStaysAndPresentPropertiesAreKept)
{
    const CElementRef tree = makeTree({{3}});
    const CElementRef pattern(tree->getChild(0));
    pattern->addOwnParameter(floatParameter(Param::SEW_PATTERN_INITIAL_WIDTH, 3.0F));
    const auto swc = makeEditor();
    swc->getHelper().ensurePatternExtremaProperties(pattern);
    EXPECT_FLOAT_EQ(fixedValue(*pattern, Param::SEW_PATTERN_EXTREMA_X), 3.0F);

    // The pattern already has its X extremum of 3 from the first call. Widening the initial width
    // to 5 must not change it, because the helper adds missing properties and does not refresh
    // present ones.
    pattern->findOwnParameter(Param::SEW_PATTERN_INITIAL_WIDTH)->setFloat(5.0F);
    swc->getHelper().ensurePatternExtremaProperties(pattern);
    EXPECT_FLOAT_EQ(fixedValue(*pattern, Param::SEW_PATTERN_EXTREMA_X), 3.0F);
}

TEST_F(SwcPatternExtremaTest, recalculationForgetsTheCachedExtents)
{
    const CElementRef tree = makeTree({{3, 2}});
    auto& pattern = static_cast<USP::AAdvancedElement&>(*tree->getChild(0));
    const auto swc = makeEditor();
    EXPECT_TRUE(swc->getHelper().recalculatePattern(CElementRef(&pattern)));
    EXPECT_FALSE(pattern.isMaxStepUndefined());
    // The old maximum has to be read before the step is changed. Setting X to 10 on a stitch deep
    // in the tree shows in the pattern's extent after the second recalculation, which has to drop
    // the value cached by the first.
    const float before = pattern.getMaxX();
    pattern.getChild(0)->getChild(1)->setX(10.0F);
    EXPECT_TRUE(swc->getHelper().recalculatePattern(CElementRef(&pattern)));
    EXPECT_GT(pattern.getMaxX(), before);
    EXPECT_FALSE(swc->getHelper().recalculatePattern(CElementRef()));
}

// The angle runs from +Y (0) over -X (90) and -Y (180) to +X (270), and stays below 360. For
// example, (1, 1) lies 45 short of a full turn and gives 315. A zero vector has no direction and
// yields 180.
TEST(SwcEditorGeometryTest, vectorAngleCountsFromPlusYOverMinusX)
{
    struct SCase {
        double dx;
        double dy;
        double angle;
    };
    const SCase cases[] = {
        {-1, 1, 45}, {-1, -1, 135}, {1, -1, 225}, {1, 1, 315},  {0, 0, 180},
        {2, 0, 270}, {-2, 0, 90},   {0, 3, 0},    {0, -3, 180},
    };
    for (const SCase& c : cases) {
        // The start value of -1 lies outside the range of results, so a call that left the output
        // untouched would fail in every case.
        double angle = -1.0;
        USP::CSwcEditorHelper::getVectorAngle(c.dx, c.dy, angle);
        EXPECT_NEAR(angle, c.angle, 1e-9) << "(" << c.dx << ", " << c.dy << ")";
    }
}

// The numbers work out with the first two arguments added up to the Y looked for, followed by
// start and end X, then start and end Y. The first case asks for Y = 2 on the line from (0, 0) to
// (2, 4) and gets 1. The second asks for Y = 3 on the line from (1, 1) to (3, 2), beyond its end,
// and gets 1 + 2 * 2 = 5.
TEST(SwcEditorGeometryTest, xAtYFollowsTheLineOrStaysAtTheStart)
{
    EXPECT_DOUBLE_EQ(USP::CSwcEditorHelper::getXAtY(1.0, 1.0, 0.0, 2.0, 0.0, 4.0), 1.0);
    EXPECT_DOUBLE_EQ(USP::CSwcEditorHelper::getXAtY(0.0, 3.0, 1.0, 3.0, 1.0, 2.0), 5.0);
    // Vertical and horizontal lines.
    EXPECT_DOUBLE_EQ(USP::CSwcEditorHelper::getXAtY(1.0, 1.0, 1.5, 1.5, 0.0, 4.0), 1.5);
    // A horizontal line has no height to divide by, so the start X of 0.5 comes back.
    EXPECT_DOUBLE_EQ(USP::CSwcEditorHelper::getXAtY(1.0, 1.0, 0.5, 2.0, 3.0, 3.0), 0.5);
}

}  // namespace
