// The long stitches of the sewing-side editors: the choice of strategy, merged stitches (smart), marked stitches (classic) and skip-stitch segments.
#include "SwcEditorTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace swceditortest;
using USP::CElementRef;

using SwcLongStitchTest = CSwcEditorFixture;

TEST_F(SwcLongStitchTest, strategyIsSmartOnlyWhenEnabledAndNotForced)
{
    struct SCase {
        const char* what;
        PARI::CParameterRef enabled;
        bool forceClassic;
        bool smart;
    };
    const SCase cases[] = {
        {"no value", emptyParameter(Param::SEW_SMART_LONGSTITCH_ENABLED), false, false},
        {"false", boolParameter(Param::SEW_SMART_LONGSTITCH_ENABLED, false), false, false},
        {"true", boolParameter(Param::SEW_SMART_LONGSTITCH_ENABLED, true), false, true},
        {"true but forced", boolParameter(Param::SEW_SMART_LONGSTITCH_ENABLED, true), true, false},
    };
    const auto swc = makeEditor();
    USP::CSwcEditorHelper& helper = swc->getHelper();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        setCurrent(c.enabled);
        helper.chooseLongStitchStrategy(c.forceClassic);
        EXPECT_EQ(helper.getActiveLongStitch(),
                  c.smart ? static_cast<USP::CSwcEditorLongstitchClassic*>(&helper.getSmartLongStitch())
                          : &helper.getClassicLongStitch());
    }
}

TEST_F(SwcLongStitchTest, runnersUseTheActiveStrategy)
{
    const auto swc = makeEditor();
    USP::CSwcEditorHelper& helper = swc->getHelper();
    const PARI::CParameterRef skip = longParameter(Param::SEW_SKIP_STITCHES_COUNT, 1);
    double sum = 0.0;

    const CElementRef merged = makeSegment({1, 2, 3, 4});
    EXPECT_TRUE(helper.runLongStitchFirstPass(merged, skip, sum));
    EXPECT_TRUE(helper.runLongStitchSecondPass(merged, skip, sum));
    EXPECT_EQ(childXs(merged), (std::vector<float>{1, 5, 4}));

    setCurrent(emptyParameter(Param::SEW_SMART_LONGSTITCH_ENABLED));
    helper.chooseLongStitchStrategy(false);
    const CElementRef marked = makeSegment({1, 2, 3, 4});
    EXPECT_TRUE(helper.runLongStitchFirstPass(marked, skip, sum));
    EXPECT_TRUE(helper.runLongStitchSecondPass(marked, skip, sum));
    EXPECT_EQ(childXs(marked), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(childMarks(marked, Param::SEW_ACTION_SKIP), (std::vector<bool>{false, true, false, true}));
}

TEST_F(SwcLongStitchTest, runnersAssertAMissingSegment)
{
    const auto swc = makeEditor();
    double sum = 0.0;
    EXPECT_FALSE(swc->getHelper().runLongStitchFirstPass(CElementRef(), PARI::CParameterRef(), sum));
    EXPECT_FALSE(swc->getHelper().runLongStitchSecondPass(CElementRef(), PARI::CParameterRef(), sum));
    const std::vector<testsupport::CTestTraceController::SAssertion> expected{{"CSwcEditorHelper", 90},
                                                                              {"CSwcEditorHelper", 207}};
    EXPECT_EQ(assertions(), expected);
    assertions().clear();
}

using SwcSmartLongStitchTest = CSwcEditorFixture;

TEST_F(SwcSmartLongStitchTest, countingModeKeepsTheFirstAndMergesGroupsOfKPlusOne)
{
    struct SCase {
        std::vector<float> xs;
        std::vector<float> merged;
    };
    // The X of stitch i is 2^i, so each sum shows which stitches merged.
    const SCase cases[] = {
        {{1, 2, 4, 8, 16, 32, 64}, {1, 2 + 4 + 8, 16 + 32 + 64}},
        {{1, 2, 4, 8, 16}, {1, 2 + 4 + 8, 16}},
        {{1}, {1}},
    };
    const auto swc = makeEditor();
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.xs.size()) + " stitches");
        const CElementRef segment = makeSegment(c.xs);
        // The merged stitch is a copy of the last of its group.
        for (std::int32_t i = 0; i < segment->getChildCount(); ++i) {
            segment->getChild(i)->setFfx(static_cast<float>(i));
        }
        double sum = 0.5;
        USP::CSwcEditorLongstitchSmart& smart = swc->getHelper().getSmartLongStitch();

        EXPECT_TRUE(smart.firstPass(segment, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 2), sum));

        EXPECT_EQ(childXs(segment), c.merged);
        std::vector<float> ys;
        std::vector<float> ffxs;
        float total = 0.0F;
        float last = 0.0F;
        for (std::size_t i = 0; i < c.merged.size(); ++i) {
            const std::size_t groupSize = i == 0 ? 1 : std::min<std::size_t>(3, c.xs.size() - (3 * i - 2));
            ys.push_back(static_cast<float>(groupSize));
            last += static_cast<float>(groupSize);
            ffxs.push_back(last - 1.0F);
        }
        for (const float x : c.xs) {
            total += x;
        }
        EXPECT_EQ(childYs(segment), ys);
        std::vector<float> gotFfx;
        for (std::int32_t i = 0; i < segment->getChildCount(); ++i) {
            gotFfx.push_back(segment->getChild(i)->getFfx());
        }
        EXPECT_EQ(gotFfx, ffxs);
        EXPECT_DOUBLE_EQ(sum, 0.5 + total);
    }
}

TEST_F(SwcSmartLongStitchTest, withoutSkipCountNothingChanges)
{
    const auto swc = makeEditor();
    USP::CSwcEditorLongstitchSmart& smart = swc->getHelper().getSmartLongStitch();
    for (const PARI::CParameterRef& skip : {longParameter(Param::SEW_SKIP_STITCHES_COUNT, 0),
                                            emptyParameter(Param::SEW_SKIP_STITCHES_COUNT), PARI::CParameterRef()}) {
        const CElementRef segment = makeSegment({1, 2, 4, 8});
        const USP::AElement* first = segment->getChild(0);
        double sum = 0.0;
        EXPECT_TRUE(smart.firstPass(segment, skip, sum));
        EXPECT_EQ(childXs(segment), (std::vector<float>{1, 2, 4, 8}));
        EXPECT_EQ(segment->getChild(0), first);
        EXPECT_EQ(sum, 0.0);
    }
}

TEST_F(SwcSmartLongStitchTest, markedModeMergesMarkedStitchesIntoTheNextUnmarked)
{
    const auto swc = makeEditor();
    const CElementRef segment = makeSegment({1, 2, 4, 8, 16, 32});
    // Marked: 1 and 2 (true), 3 carries the mark false; 4 and 5 true: their
    // moves have no stitch after them and go to the last one emitted.
    const bool marks[] = {false, true, true, false, true, true};
    for (std::int32_t i = 0; i < 6; ++i) {
        if (i != 0) {
            segment->getChild(i)->addOwnParameter(
                boolParameter(Param::SEW_ACTION_CONSIDER_SKIP_STITCHES_COUNT, marks[i]));
        }
    }
    double sum = 0.0;

    EXPECT_TRUE(swc->getHelper().getSmartLongStitch().firstPass(segment,
                                                                longParameter(Param::SEW_SKIP_STITCHES_COUNT, 5), sum));

    EXPECT_EQ(childXs(segment), (std::vector<float>{1, 2 + 4 + 8 + 16 + 32}));
    EXPECT_EQ(childYs(segment), (std::vector<float>{1, 5}));
    EXPECT_DOUBLE_EQ(sum, 63.0);
}

TEST_F(SwcSmartLongStitchTest, markOnTheLastStitchAloneKeepsCountingMode)
{
    const auto swc = makeEditor();
    const CElementRef segment = makeSegment({1, 2, 4, 8});
    segment->getChild(3)->addOwnParameter(boolParameter(Param::SEW_ACTION_CONSIDER_SKIP_STITCHES_COUNT, true));
    double sum = 0.0;
    EXPECT_TRUE(swc->getHelper().getSmartLongStitch().firstPass(segment,
                                                                longParameter(Param::SEW_SKIP_STITCHES_COUNT, 1), sum));
    EXPECT_EQ(childXs(segment), (std::vector<float>{1, 6, 8}));
}

TEST_F(SwcSmartLongStitchTest, emptySegmentIsReportedAndSecondPassDoesNothing)
{
    const auto swc = makeEditor();
    USP::CSwcEditorLongstitchSmart& smart = swc->getHelper().getSmartLongStitch();
    const CElementRef empty(factory().createSegment());
    double sum = 0.0;
    EXPECT_FALSE(smart.firstPass(empty, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 1), sum));
    const CElementRef segment = makeSegment({1, 2, 4});
    EXPECT_TRUE(smart.secondPass(segment, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 1), sum));
    EXPECT_EQ(childXs(segment), (std::vector<float>{1, 2, 4}));
}

using SwcClassicLongStitchTest = CSwcEditorFixture;

TEST_F(SwcClassicLongStitchTest, secondPassMarksKStitchesAfterEverySewnOne)
{
    struct SCase {
        std::int32_t count;
        PARI::CParameterRef skip;
        std::vector<bool> marks;
    };
    const SCase cases[] = {
        {7, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 2), {false, true, true, false, true, true, false}},
        {4, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 0), {false, false, false, false}},
        {4, PARI::CParameterRef(), {false, false, false, false}},
        {1, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 2), {false}},
    };
    const auto swc = makeEditor();
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " stitches");
        const CElementRef segment = makeSegment(std::vector<float>(c.count, 1.0F));
        double sum = 0.0;
        EXPECT_TRUE(swc->getHelper().getClassicLongStitch().secondPass(segment, c.skip, sum));
        EXPECT_EQ(childMarks(segment, Param::SEW_ACTION_SKIP), c.marks);
        EXPECT_EQ(childXs(segment), std::vector<float>(c.count, 1.0F));
        EXPECT_EQ(sum, 0.0);
    }
}

TEST_F(SwcClassicLongStitchTest, secondPassDropsTheStepMarkAfterTheSecondStitch)
{
    const auto swc = makeEditor();
    const CElementRef segment = makeSegment({1, 1, 1, 1});
    for (std::int32_t i = 0; i < 4; ++i) {
        segment->getChild(i)->addOwnParameter(
            boolParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC, true));
    }
    double sum = 0.0;
    EXPECT_TRUE(swc->getHelper().getClassicLongStitch().secondPass(segment, PARI::CParameterRef(), sum));
    EXPECT_EQ(childMarks(segment, Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC),
              (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(swc->getHelper().getClassicLongStitch().firstPass(segment, PARI::CParameterRef(), sum));
}

TEST_F(SwcClassicLongStitchTest, missingSegmentIsAsserted)
{
    const auto swc = makeEditor();
    double sum = 0.0;
    EXPECT_FALSE(swc->getHelper().getClassicLongStitch().secondPass(CElementRef(), PARI::CParameterRef(), sum));
    EXPECT_FALSE(swc->getHelper().getSmartLongStitch().firstPass(
        CElementRef(), longParameter(Param::SEW_SKIP_STITCHES_COUNT, 1), sum));
    const std::vector<testsupport::CTestTraceController::SAssertion> expected{{"CSwcEditorLongstitchClassic", 49},
                                                                              {"CSwcEditorLongstitchSmart", 37}};
    EXPECT_EQ(assertions(), expected);
    assertions().clear();
}

using SwcSkipStitchTest = CSwcEditorFixture;

TEST_F(SwcSkipStitchTest, onlyTheSingleSegmentOfThreeSourcesCoveredByTheCountQualifies)
{
    const auto bounded = [](std::int32_t value, std::int32_t upper) {
        return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_SKIP_STITCHES_COUNT),
                                                        new PARI::CVariant(value), new PARI::CVariant(0),
                                                        new PARI::CVariant(upper)));
    };
    struct SCase {
        const char* what;
        std::vector<std::int32_t> segments;
        PARI::CParameterRef skip;
        bool qualifies;
    };
    const SCase cases[] = {
        {"three sources, count 2", {3}, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 2), true},
        {"count 1 with upper bound 2", {3}, bounded(1, 2), true},
        {"count 1 with upper bound 1", {3}, bounded(1, 1), false},
        {"two segments", {3, 3}, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 2), false},
        {"four sources", {4}, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 5), false},
        {"two sources", {2}, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 5), false},
        {"no count", {3}, emptyParameter(Param::SEW_SKIP_STITCHES_COUNT), false},
    };
    const auto swc = makeEditor();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CElementRef tree = makeTree({c.segments});
        USP::AElement* segment = childOf(tree.get(), {0, 0});
        static_cast<USP::CSegment*>(segment)->makeActionCopies();
        EXPECT_EQ(swc->getHelper().isSkipStitchSegment(c.skip, CElementRef(segment)), c.qualifies);
    }
}

TEST_F(SwcSkipStitchTest, insertSkipStitchesRepeatsTheSourcesUntilAnUnmarkedLastOne)
{
    const auto swc = makeEditor();
    // Sources s0 (1, 10), s1 (2, 20), s2 (4, 40).
    const CElementRef segment = makeSegment({1, 2, 4});
    for (std::int32_t i = 0; i < 3; ++i) {
        asSegment(segment).getWorkingAction(i)->setY(static_cast<float>(10 * (1 << i)));
    }
    segment->getChild(0)->setX(99.0F);

    EXPECT_TRUE(swc->getHelper().insertSkipStitches(segment, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 2), 0));

    // s0, s1 marked, s2 marked + s0, s1, s2 marked + s0, s1 marked, s2.
    EXPECT_EQ(childXs(segment), (std::vector<float>{1, 2, 5, 2, 5, 2, 4}));
    EXPECT_EQ(childYs(segment), (std::vector<float>{10, 20, 50, 20, 50, 20, 40}));
    EXPECT_EQ(childMarks(segment, Param::SEW_ACTION_SKIP),
              (std::vector<bool>{false, true, true, false, true, true, false}));
    // The sources keep their values.
    EXPECT_FALSE(isMarked(asSegment(segment).getWorkingAction(1), Param::SEW_ACTION_SKIP));
    EXPECT_FLOAT_EQ(asSegment(segment).getWorkingAction(2)->getX(), 4.0F);
}

TEST_F(SwcSkipStitchTest, insertSkipStitchesWithoutCountCopiesTheSources)
{
    const auto swc = makeEditor();
    const CElementRef segment = makeSegment({1, 2, 4});
    segment->clearChildren();
    EXPECT_TRUE(swc->getHelper().insertSkipStitches(segment, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 0), 0));
    EXPECT_EQ(childXs(segment), (std::vector<float>{1, 2, 4}));
    EXPECT_EQ(childMarks(segment, Param::SEW_ACTION_SKIP), (std::vector<bool>{false, false, false}));
    EXPECT_NE(segment->getChild(0), asSegment(segment).getWorkingAction(0));
}

TEST_F(SwcSkipStitchTest, insertSkipStitchesWithoutSourcesAnswersFalse)
{
    const auto swc = makeEditor();
    const CElementRef segment(factory().createSegment());
    segment->addChild(makeAction(1.0F, 0.0F, 1.0F));
    EXPECT_FALSE(swc->getHelper().insertSkipStitches(segment, longParameter(Param::SEW_SKIP_STITCHES_COUNT, 2), 0));
    EXPECT_EQ(segment->getChildCount(), 0);
    EXPECT_FALSE(swc->getHelper().insertSkipStitches(CElementRef(), PARI::CParameterRef(), 0));
    const std::vector<testsupport::CTestTraceController::SAssertion> expected{{"CSwcEditorHelper", 217}};
    EXPECT_EQ(assertions(), expected);
    assertions().clear();
}

}  // namespace
