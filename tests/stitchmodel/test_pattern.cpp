// The pattern: its plausibility rules, geometry and queries, and the scale limits and links made while it is linked.
#include "PatternTreeDoubles.h"

#include "USPModel/CControlLink.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <cstring>

namespace stitchmodeltest {
namespace {

namespace Param = USP::Param;
using USP::CElementRef;

// Gives each test a combination holding one pattern without segments. The factory and the notifier
// are declared before the root, so they outlive the tree that uses them.
class PatternTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = CElementRef(new USP::CCombination(factory));
        root->setParameterNotifier(&notifier);
        // The tree owns the pattern. The plain pointer saved at the end of this method is a
        // shortcut to it and is valid as long as the root holds the child.
        auto* added = new USP::CPattern(factory);
        root->addChild(CElementRef(added));
        added->setParameterNotifier(&notifier);
        patternElement = added;
    }

    USP::CCombination& combination() { return static_cast<USP::CCombination&>(*root); }
    USP::CPattern& pattern() { return *patternElement; }
    CTestSegment& addSegment(const std::string& title = {})
    {
        // The pattern takes the reference, so the returned segment stays usable as long as it
        // remains a child.
        auto* segment = new CTestSegment(factory, title);
        pattern().addChild(CElementRef(segment));
        return *segment;
    }
    // The combination keeps primary and secondary links apart, and a rule that looks in one does
    // not have to find a link in the other. The flag picks the place.
    void addRootLink(std::int32_t id, const PARI::CParameterRef& parameter, bool secondary)
    {
        const USP::COperandRef link(new USP::CControlLink(parameter));
        if (secondary) {
            combination().addSecondaryLink(id, link);
        } else {
            combination().addLink(id, link);
        }
    }
    // Combination mode is switched on through a primary link on the root, not through a property
    // of the pattern. The scale and offset tests below depend on it.
    void setCombinationMode()
    {
        addRootLink(Param::SEW_MODE_IS_COMBINATION, makeBoolParameter(Param::SEW_MODE_IS_COMBINATION, true), false);
    }
    float ownFloat(const USP::AElement& element, std::int32_t id)
    {
        const PARI::CParameterRef parameter = element.findOwnParameter(id);
        // EXPECT is used because googletest's ASSERT macros work just in functions that return
        // void. A missing parameter is reported as a failure, and -1.0 is returned so that the
        // test can go on without following an empty reference.
        EXPECT_TRUE(parameter) << id;
        return parameter ? parameter->getValue()->getFloat() : -1.0F;
    }

    CTreeFactory factory;
    CRecordingNotifier notifier;
    CElementRef root;
    USP::CPattern* patternElement{nullptr};
};

// An empty pattern fails the check with exactly one error of code 10, but its geometry still
// works: the extents succeed with a default box, and the layout gives 0.0 although it was started
// at 5.0.
TEST_F(PatternTest, withoutSegments_checkFailsWithError10_extentsHoldAndTheLayoutEndsAt0)
{
    EXPECT_FALSE(pattern().checkValueRanges());
    const std::vector<SReport> errors = reportsOf(factory.errors, true, 10);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].text, "(pattern)");
    EXPECT_TRUE(pattern().computeExtents());
    EXPECT_EQ(pattern().getBoundingBox(), USP::CElementExtent());
    EXPECT_EQ(pattern().placeChildren(5.0, false, false), 0.0);
}

TEST_F(PatternTest, relativePosition)
{
    const struct {
        // The first three results fit the middle of the range divided by half the free room. For
        // -0.5 and -4.5 in a width of 9 the middle is -2.5 and half the free room is (9 - 4) / 2 =
        // 2.5, which gives -1. The last row is a case of its own: upper and lower are equal, and
        // the answer is 0 although the middle is at 1.
        double width, upper, lower, expected;
    } rows[] = {{9.0, 2.0, -2.0, 0.0}, {9.0, -0.5, -4.5, -1.0}, {9.0, 4.5, 0.5, 1.0}, {9.0, 1.0, 1.0, 0.0}};
    for (const auto& row : rows) {
        EXPECT_DOUBLE_EQ(USP::CPattern::relativePosition(row.width, row.upper, row.lower), row.expected)
            << row.upper << " " << row.lower;
    }
}

TEST_F(PatternTest, extents_layTheSegmentsOutAlongX)
{
    CTestSegment& first = addSegment();
    first.setBoundingBox(USP::CElementExtent(1.0F, -1.0F, 2.0F, 0.0F));
    first.setMovement({0.0F, 3.0F});
    first.setFirstMovement({0.5F, 0.0F});
    // The first segment ends at 2.0 in X and the second begins at -1.5, so the step between them
    // is 3.5. It exceeds the 0.5 set for the first segment, and the pattern must report it as its
    // largest step.
    first.lastX = 2.0;
    first.setMaxStepX(0.5);
    CTestSegment& second = addSegment();
    second.setBoundingBox(USP::CElementExtent(1.0F, 0.0F, 1.0F, 0.0F));
    second.setMovement({0.0F, 2.0F});
    second.firstX = -1.5;
    second.setSmallestLimitValue(300);

    EXPECT_TRUE(pattern().computeExtents());
    // The second segment starts where the first one ended in Y.
    EXPECT_EQ(pattern().getBoundingBox(), USP::CElementExtent(4.0F, -1.0F, 2.0F, 0.0F));
    EXPECT_FLOAT_EQ(pattern().getMaxStepX(), 3.5F);
    EXPECT_EQ(pattern().getSmallestLimitValue(), 300);
    // The 0.5 is the first movement of the first segment. The Y value below is the sum of both
    // segments' movements, 3.0 + 2.0 = 5.0.
    EXPECT_FLOAT_EQ(pattern().getMovement().x, 0.5F);
    EXPECT_FLOAT_EQ(pattern().getMovement().y, 5.0F);
    EXPECT_DOUBLE_EQ(pattern().getAscender(), 3.0);
    EXPECT_DOUBLE_EQ(pattern().placeChildren(0.0, false, false), 2.0);

    // One segment that can't compute its extents makes the whole pattern fail.
    second.computes = false;
    EXPECT_FALSE(pattern().computeExtents());
}

TEST_F(PatternTest, descender_isTheBaselineWhenSet_evenForAShiftedAlphabet)
{
    CTestSegment& segment = addSegment();
    segment.setBoundingBox(USP::CElementExtent(1.0F, -1.0F, 2.0F, 0.0F));
    segment.setFirstMovement({0.5F, 0.0F});
    pattern().computeExtents();
    // Without the shifted baseline flag the descender is 0. With it, descender and ascender are
    // both 1.5.
    EXPECT_EQ(pattern().getDescender(), 0.0);
    pattern().addOwnParameter(makeBoolParameter(Param::SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE, true));
    EXPECT_DOUBLE_EQ(pattern().getDescender(), 1.5);
    EXPECT_DOUBLE_EQ(pattern().getAscender(), 1.5);
    // The flag is still set, so this shows the order of precedence: a baseline position given as a
    // property wins over the one derived from the box.
    pattern().addOwnParameter(makeFloatParameter(Param::SEW_BASELINE_POSITION, 0.75F));
    EXPECT_DOUBLE_EQ(pattern().getDescender(), 0.75);

    // The combination's baseline is the largest descender.
    combination().updateBaselinePosition();
    EXPECT_FLOAT_EQ(combination().findSecondaryLinkParameter(Param::SEW_BASELINE_POSITION)->getValue()->getFloat(),
                    0.75F);
}

TEST_F(PatternTest, tapering_withTwoSegments_warns19_andAddsTheProperties)
{
    pattern().addOwnParameter(makeBoolParameter(Param::SEW_TAPERING_IS_ACTIVE, true));
    CTestSegment& first = addSegment();
    CTestSegment& main = addSegment();
    // Two segments where three are wanted is a warning and not an error, so the check still passes
    // and fills in what is missing.
    EXPECT_TRUE(pattern().checkValueRanges());

    ASSERT_EQ(reportsOf(factory.errors, false, 19).size(), 1U);
    // rfind with position 0 matches at the very start or not at all, so this checks how the text
    // begins and leaves its ending open.
    EXPECT_EQ(reportsOf(factory.errors, false, 19)[0].text.rfind(
                  "\r\n >>> Tapering needs 3 Segments: Intro, main, finish  <<< \r\n", 0),
              0U);
    EXPECT_FLOAT_EQ(ownFloat(pattern(), Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION), 0.0F);
    EXPECT_FLOAT_EQ(ownFloat(pattern(), Param::SEW_PATTERN_TAPERING_ANGLE), 45.0F);
    // The added angle comes with limits as well as its value: 45 within 1 to 89.
    EXPECT_FLOAT_EQ(pattern().findOwnParameter(Param::SEW_PATTERN_TAPERING_ANGLE)->getMin()->getFloat(), 1.0F);
    EXPECT_FLOAT_EQ(pattern().findOwnParameter(Param::SEW_PATTERN_TAPERING_ANGLE)->getMax()->getFloat(), 89.0F);
    // Even with two segments the roles are given by position: the first gets a length, and the
    // second gets the properties of the main part.
    EXPECT_TRUE(first.hasOwnParameter(Param::SEW_SEGMENT_LENGTH));
    EXPECT_TRUE(main.hasOwnParameter(Param::SEW_SEGMENT_CHANGE));
    EXPECT_TRUE(main.hasOwnParameter(Param::SEW_MM_COUNTER_AMOUNT));
    // Without a length-control mode upwards the tapering also needs one.
    const std::vector<SReport> needs = reportsOf(factory.errors, false, 5);
    ASSERT_EQ(needs.size(), 1U);
    EXPECT_EQ(needs[0].parameterId, Param::SEW_TAPERING_IS_ACTIVE);
}

TEST_F(PatternTest, tapering_withThreeBareSegments_addsTheirDefaults)
{
    pattern().addOwnParameter(makeBoolParameter(Param::SEW_TAPERING_IS_ACTIVE, true));
    // With this mode present, the tapering has no further need to report, so no warning of code 5
    // is expected at the end. The test before this one leaves it out and gets that warning.
    combination().addOwnParameter(makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 6, 0, 10));
    CTestSegment& first = addSegment();
    CTestSegment& main = addSegment();
    CTestSegment& last = addSegment();
    EXPECT_TRUE(pattern().checkValueRanges());

    EXPECT_TRUE(reportsOf(factory.errors, false, 19).empty());
    // The outer segments get a length of 9.0. The middle one gets a segment change that is false
    // and an amount of 10.0, and no length.
    EXPECT_FLOAT_EQ(ownFloat(first, Param::SEW_SEGMENT_LENGTH), 9.0F);
    EXPECT_FLOAT_EQ(ownFloat(last, Param::SEW_SEGMENT_LENGTH), 9.0F);
    EXPECT_FALSE(main.findOwnParameter(Param::SEW_SEGMENT_CHANGE)->getValue()->getBool());
    EXPECT_FLOAT_EQ(ownFloat(main, Param::SEW_MM_COUNTER_AMOUNT), 10.0F);
    EXPECT_FALSE(main.hasOwnParameter(Param::SEW_SEGMENT_LENGTH));
    EXPECT_EQ(reportsOf(factory.errors, false, 3).size(), 3U);
    // Code 4 appears four times, as many times as properties were added to the segments: two
    // lengths, one segment change and one amount.
    EXPECT_EQ(reportsOf(factory.errors, false, 4).size(), 4U);
    EXPECT_TRUE(reportsOf(factory.errors, false, 5).empty());
}

TEST_F(PatternTest, taperingPropertiesWithoutTapering_areRemovedWithWarning12)
{
    addSegment();
    pattern().addOwnParameter(makeFloatParameter(Param::SEW_PATTERN_TAPERING_ANGLE, 30.0F));
    // The check repairs the pattern: the leftover angle is removed with a warning that carries its
    // id, and the result is still true.
    EXPECT_TRUE(pattern().checkValueRanges());
    EXPECT_FALSE(pattern().hasOwnParameter(Param::SEW_PATTERN_TAPERING_ANGLE));
    const std::vector<SReport> warnings = reportsOf(factory.errors, false, 12);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0].parameterId, Param::SEW_PATTERN_TAPERING_ANGLE);
}

TEST_F(PatternTest, millimetreRule_runsOnlyForATypeOtherThan44)
{
    // The first row has no type at all, which switches the rule off just as type 44 does. The
    // typed column is needed to tell a missing type from type 0.
    const struct {
        bool typed;
        std::int32_t type;
        std::size_t warnings;
    } rows[] = {{false, 0, 0}, {true, 44, 0}, {true, 1, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        // The factory is shared by the rows and its reports pile up, so they are cleared before
        // counting.
        factory.errors.reports.clear();
        // This pattern has no combination above it, so the rules must also cope with a missing
        // parent.
        CElementRef element(new USP::CPattern(factory));
        auto& tested = static_cast<USP::CPattern&>(*element);
        auto* segment = new CTestSegment(factory);
        segment->addOwnParameter(makeFloatParameter(Param::SEW_MM_COUNTER_AMOUNT, 5.0F));
        tested.addChild(CElementRef(segment));
        tested.addOwnParameter(makeBoolParameter(Param::SEW_MM_COUNTER_IS_ACTIVE, true));
        if (row.typed) {
            tested.addOwnParameter(makeLongParameter(Param::SEW_PATTERN_TYPE, row.type, 0, 100));
        }
        EXPECT_TRUE(tested.checkValueRanges());
        EXPECT_EQ(reportsOf(factory.errors, false, 5).size(), row.warnings);
    }
}

TEST_F(PatternTest, manualRule_namesEverySegmentWithoutSegmentChange)
{
    pattern().addOwnParameter(makeBoolParameter(Param::SEW_MANUAL_IS_ACTIVE, true));
    // The initial width and the length control mode meet the other needs of manual mode, so the
    // one warning left is about the segment change.
    pattern().addOwnParameter(makeFloatParameter(Param::SEW_PATTERN_INITIAL_WIDTH, 5.0F));
    combination().addOwnParameter(makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 4, 0, 10));
    // This segment lacks the property and the next one has it, so just this one may be named.
    addSegment("Intro");
    addSegment("Main").addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, true));
    EXPECT_TRUE(pattern().checkValueRanges());
    const std::vector<SReport> warnings = reportsOf(factory.errors, false, 5);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0].parameterId, Param::SEW_MANUAL_IS_ACTIVE);
    EXPECT_EQ(
        warnings[0].text,
        "\r\n --> Manual Mode needs SEW_SEGMENT_CHANGE in segment Intro \r\n\r\nCombinationInfo: (combination) || "
        "(pattern) || Intro");
}

TEST_F(PatternTest, stitchCounter_copiesTheSkipPropertyOntoTheLastActionOfShortSegments)
{
    pattern().addOwnParameter(makeBoolParameter(Param::SEW_STITCH_COUNTER_IS_ACTIVE, true));
    combination().addOwnParameter(makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 2, 0, 10));
    // The first segment already has the property on its action, which is what triggers the copying
    // to the others.
    addSegment().addAction().addOwnParameter(
        makeBoolParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC, true));
    // Two actions count as short, and the last of them, number 1, receives the property while
    // number 0 does not. The segment with four actions below is left alone.
    CTestSegment& shortSegment = addSegment();
    shortSegment.addAction();
    shortSegment.addAction();
    CTestSegment& longSegment = addSegment();
    for (int i = 0; i < 4; ++i) {
        longSegment.addAction();
    }
    EXPECT_TRUE(pattern().checkValueRanges());
    EXPECT_TRUE(shortSegment.getChild(1)->hasOwnParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC));
    EXPECT_FALSE(shortSegment.getChild(0)->hasOwnParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC));
    EXPECT_FALSE(longSegment.getChild(3)->hasOwnParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC));
    const std::vector<SReport> warnings = reportsOf(factory.errors, false, 5);
    // One copy was made, so there is one warning, reported under the id of the copied property.
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0].parameterId, Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC);
}

TEST_F(PatternTest, directionalTensionWithoutOrientation_failsTheCheck)
{
    addSegment();
    pattern().addOwnParameter(makeLongParameter(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING, 1, 0, 5));
    // This combination is an error, so the check fails. Many of the other rules in these tests
    // merely warn and add what is missing.
    EXPECT_FALSE(pattern().checkValueRanges());
    ASSERT_EQ(reportsOf(factory.errors, false, 5).size(), 1U);
    EXPECT_EQ(reportsOf(factory.errors, false, 5)[0].parameterId,
              Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING);

    // An angle of 0.0 is enough: the rule asks whether the property exists and not for a
    // particular value. It is found on the combination, although the tension strategy belongs to
    // the pattern.
    combination().addOwnParameter(makeFloatParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE, 0.0F));
    EXPECT_TRUE(pattern().checkValueRanges());
}

TEST_F(PatternTest, presserFootAlternatives_loseTheRecommendation_andAreSortedByGroup)
{
    addSegment();
    pattern().addOwnParameter(makeTextParameter(Param::VXK_PRESSER_FOOT_RECOMMENDATION, "1a"));
    // Spaces around the entries are ignored, and 1A is dropped because it equals the recommended
    // 1a apart from case. 20, 3, B and 10 remain. The numbers come first and are sorted by value,
    // giving 3, 10, 20; sorted as text, 3 would come last. B follows them.
    const PARI::CParameterRef alternatives =
        addOwn(pattern(), makeTextParameter(Param::VXK_PRESSER_FOOT_ALTERNATIVES, " 20, 3,1A,B, 10"));
    EXPECT_TRUE(pattern().checkValueRanges());
    // Read from the default layer, so the check must have rewritten the stored value there and not
    // in a layer above it.
    EXPECT_EQ(alternatives->getValue(PARI::kLayerDefault, false)->getString(), "3,10,20,B");
}

TEST_F(PatternTest, sidewayMotionFlag_isRemovedOnlyWhenTrueWithoutAnySidewaysStep)
{
    const struct {
        bool flag;
        float ffx;
        // A true flag without any sideways step is contradicted by the actions and is removed. A
        // false flag stays as it is, and a true flag stays once one action has a step of 0.5.
        bool stays;
    } rows[] = {{true, 0.0F, false}, {false, 0.0F, true}, {true, 0.5F, true}};
    for (const auto& row : rows) {
        CElementRef element(new USP::CPattern(factory));
        auto& tested = static_cast<USP::CPattern&>(*element);
        auto* segment = new CTestSegment(factory);
        // The first action is added without a value, so the second one decides whether the segment
        // moves sideways.
        segment->addAction();
        segment->addAction(row.ffx);
        tested.addChild(CElementRef(segment));
        tested.addOwnParameter(makeBoolParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION, row.flag));
        EXPECT_TRUE(tested.checkValueRanges());
        EXPECT_EQ(tested.hasOwnParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION), row.stays)
            << row.flag << " " << row.ffx;
    }
}

TEST_F(PatternTest, repeatCountSnapshot)
{
    pattern().addLink(
        Param::SEW_PATTERN_REPEAT_COUNT,
        USP::COperandRef(new USP::CControlLink(makeLongParameter(Param::SEW_PATTERN_REPEAT_COUNT, 3, 0, 9))));
    EXPECT_EQ(pattern().getRepeatCountSnapshot(), 3);
    // The same link still holds 3, but in combination mode the snapshot answers 1.
    setCombinationMode();
    EXPECT_EQ(pattern().getRepeatCountSnapshot(), 1);
}

TEST_F(PatternTest, typeProperties_giveType44TheBalanceOffsets)
{
    pattern().addOwnParameter(makeLongParameter(Param::SEW_PATTERN_TYPE, 44, 0, 100));
    // The type has to be set before this call, because the offsets are added for type 44.
    pattern().completeTypeProperties();
    for (const std::int32_t id :
         {Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        const PARI::CParameterRef offset = pattern().findOwnParameter(id);
        ASSERT_TRUE(offset) << id;
        // The offsets are whole numbers: they start at 0 and may go down to -1000000.
        EXPECT_EQ(offset->getValue()->getLong(), 0);
        EXPECT_EQ(offset->getMin()->getLong(), -1000000);
    }
}

TEST_F(PatternTest, scaleControlsInCombinationMode_linkTheOffsetChanges_exceptForType44)
{
    setCombinationMode();
    EXPECT_TRUE(pattern().linkScaleControls());
    for (const std::int32_t id : {Param::SEW_SCALE_X, Param::SEW_SCALE_Y, Param::SEW_OFFSET_X,
                                  Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        // The controls are linked and not copied: the check after the loop confirms that the
        // pattern gains no property of its own.
        EXPECT_TRUE(pattern().findLink(id)) << id;
    }
    EXPECT_FALSE(pattern().hasOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_X));
    // Without this, links from the first half would still be found and the checks for type 44
    // would fail.
    pattern().unlinkAll();

    pattern().addOwnParameter(makeLongParameter(Param::SEW_PATTERN_TYPE, 44, 0, 100));
    EXPECT_TRUE(pattern().linkScaleControls());
    // Type 44 leaves out the offset changes but keeps the scale links, so the step must not be
    // skipped as a whole.
    EXPECT_TRUE(pattern().findLink(Param::SEW_SCALE_X));
    for (const std::int32_t id : {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X,
                                  Param::SEW_CHANGE_PATTERN_OFFSET_Y, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        EXPECT_FALSE(pattern().findLink(id)) << id;
    }
}

TEST_F(PatternTest, outsideCombinationMode_theScaleStepsChangeNothing)
{
    // Each step returns true although it does nothing, since the result stands for the absence of
    // a failure and not for work done. Links, secondary links and published parameters must all
    // stay empty.
    EXPECT_TRUE(pattern().linkScaleControls());
    EXPECT_TRUE(pattern().linkScaleOperands());
    EXPECT_TRUE(pattern().restrictScaleXToMachineRange());
    EXPECT_TRUE(pattern().restrictScaleYInCombination());
    EXPECT_TRUE(pattern().getLinks().getLinks().empty());
    EXPECT_TRUE(pattern().getSecondaryLinks().getLinks().empty());
    EXPECT_TRUE(notifier.published.empty());
}

TEST_F(PatternTest, scaleX_followsTheMachineAndSewableRange)
{
    setCombinationMode();
    // The machine range is a primary link and the sewable range a secondary one. The two differ on
    // purpose, 4.5 and 3.0, so that the results below show which of them was used.
    addRootLink(Param::SEW_MACHINE_RANGE_X, makeLimitedParameter(Param::SEW_MACHINE_RANGE_X, 0.0F, -4.5F, 4.5F), false);
    addRootLink(Param::SEW_RANGE_SEWABLE, makeLimitedParameter(Param::SEW_RANGE_SEWABLE, 0.0F, -3.0F, 3.0F), true);
    // A range of 5 to either side. Against it the machine range gives 4.5 / 5 = 0.9 and the
    // sewable range 3 / 5 = 0.6.
    pattern().setRangeX(-5.0F, 5.0F);
    const PARI::CParameterRef scale =
        addOwn(pattern(), makeLimitedParameter(Param::SEW_PATTERN_SCALE_X, 1.0F, 0.5F, 2.0F));
    // The restriction changes the limits of the linked scale, so the links have to exist before it
    // runs.
    ASSERT_TRUE(pattern().linkScaleControls());
    ASSERT_TRUE(pattern().linkScaleOperands());
    // Drops what linking published, so that the single entry expected below comes from the
    // restriction.
    notifier.published.clear();

    EXPECT_TRUE(pattern().restrictScaleXToMachineRange());
    EXPECT_NEAR(scale->getMin()->getFloat(), 0.5F, 1e-6);
    // The sewable range cuts the upper limit from 2.0 to 0.6. The lower limit of 0.5 already fits
    // and stays.
    EXPECT_NEAR(scale->getMax()->getFloat(), 0.6F, 1e-6);
    EXPECT_NEAR(pattern().getScaleRatioX(), 0.9, 1e-9);
    const PARI::CParameterRef scaleX = pattern().findLinkParameter(Param::SEW_SCALE_X);
    // The limits of the linked scale are those of the pattern divided by the ratio of 0.9: 0.5 /
    // 0.9 = 5/9 and 0.6 / 0.9 = 6/9. The upper one gets 0.001 on top.
    EXPECT_NEAR(scaleX->getMin()->getFloat(), 5.0F / 9.0F, 1e-6);
    EXPECT_NEAR(scaleX->getMax()->getFloat(), 6.0F / 9.0F + 0.001F, 1e-6);
    ASSERT_EQ(notifier.published.size(), 1U);
    EXPECT_EQ(notifier.published[0]->getId(), Param::SEW_SCALE_X);
    // What is published must already carry the new limit, so publishing has to come after the
    // limits are set.
    EXPECT_NEAR(notifier.published[0]->getMax()->getFloat(), 6.0F / 9.0F + 0.001F, 1e-6);
}

// A pattern whose actions allow the scale range a test gives.
class CLimitedPattern : public USP::CPattern {
public:
    CLimitedPattern(USP::IElementFactory& factory, double lower, double upper)
        : USP::CPattern(factory), m_lower(lower), m_upper(upper)
    {
    }
    void getScaleLimitsX(double& lower, double& upper) override
    {
        lower = m_lower;
        upper = m_upper;
    }
    void getScaleLimitsY(double& lower, double& upper) override
    {
        // Y gets a range that is accepted as it stands, so an error in the test below can come
        // from X alone.
        lower = 0.0;
        upper = 100.0;
    }

private:
    double m_lower;
    double m_upper;
};

TEST_F(PatternTest, actionScaleRange_isClippedTo0To100_orRefused)
{
    const struct {
        double lower, upper;
        std::int32_t error;
        // Used in rows without an error; the refused rows leave both at 0. The range -10 to 50 is
        // cut to 0 to 50. The range 120 to 150 lies wholly above 100 and gives error 20, and 60 to
        // 40 has its limits swapped and gives error 15.
        float min, max;
    } rows[] = {{-10.0, 50.0, 0, 0.0F, 50.0F}, {120.0, 150.0, 20, 0.0F, 0.0F}, {60.0, 40.0, 15, 0.0F, 0.0F}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.lower) + " .. " + std::to_string(row.upper));
        factory.errors.reports.clear();
        CElementRef element(new CLimitedPattern(factory, row.lower, row.upper));
        const PARI::CParameterRef scale =
            addOwn(*element, makeLimitedParameter(Param::SEW_PATTERN_SCALE_X, 1.0F, 0.0F, 100.0F));
        const bool restricted = static_cast<USP::CPattern&>(*element).restrictScale();
        EXPECT_EQ(restricted, row.error == 0);
        if (row.error == 0) {
            EXPECT_TRUE(factory.errors.reports.empty());
            EXPECT_FLOAT_EQ(scale->getMin()->getFloat(), row.min);
            EXPECT_FLOAT_EQ(scale->getMax()->getFloat(), row.max);
        } else {
            // A refusal is reported once, so the step stops at the first problem instead of adding
            // errors that follow from it.
            ASSERT_EQ(factory.errors.reports.size(), 1U);
            EXPECT_TRUE(factory.errors.reports[0].error);
            EXPECT_EQ(factory.errors.reports[0].code, row.error);
        }
    }
}

TEST_F(PatternTest, combinationMode_completesTheMissingScaleAndOffsetProperties)
{
    setCombinationMode();
    addSegment();
    EXPECT_TRUE(pattern().completeProcessingProperties());
    // The added scale and resize values are 1.0, which leaves the size of the pattern unchanged.
    EXPECT_FLOAT_EQ(ownFloat(pattern(), Param::SEW_PATTERN_SCALE_X), 1.0F);
    EXPECT_FLOAT_EQ(ownFloat(pattern(), Param::SEW_PATTERN_SCALE_Y), 1.0F);
    EXPECT_TRUE(pattern().hasOwnParameter(Param::SEW_PATTERN_OFFSET_X));
    EXPECT_FLOAT_EQ(ownFloat(pattern(), Param::SEW_PATTERN_RESIZE_X), 1.0F);
    EXPECT_TRUE(pattern().findLink(Param::SEW_PATTERN_RESIZE_Y));
    const std::vector<SReport> warnings = reportsOf(factory.errors, false, 4);
    ASSERT_EQ(warnings.size(), 3U);
    // The reports follow the order in which the properties are completed, and the Y scale is the
    // second of the three.
    EXPECT_EQ(warnings[1].parameterId, Param::SEW_PATTERN_SCALE_Y);
    EXPECT_EQ(warnings[1].text.rfind(" <<< This is used in the combination mode.", 0), 0U);
}

TEST_F(PatternTest, scalers_multiplyTheLinkedScaleWithTheMirrors)
{
    setCombinationMode();
    pattern().addOwnParameter(makeLimitedParameter(Param::SEW_PATTERN_SCALE_X, 0.5F, 0.0F, 2.0F));
    pattern().addOwnParameter(makeLimitedParameter(Param::SEW_PATTERN_OFFSET_X, 0.25F, -1.0F, 1.0F));
    // Kept in a variable because the test flips it later, after the scalers have been built on it.
    const PARI::CParameterRef mirror = makeBoolParameter(Param::SEW_COMBINATION_MIRROR_HORIZONTAL, false);
    addRootLink(Param::SEW_COMBINATION_MIRROR_HORIZONTAL, mirror, false);
    // The scalers are built from the linked operands, so linking has to come first.
    ASSERT_TRUE(pattern().linkScaleOperands());
    ASSERT_TRUE(pattern().buildScalerX() && pattern().buildScalerY() && pattern().buildTranslatorX());

    double value = 0.0;
    ASSERT_TRUE(pattern().getScalerX()->getValue(value));
    EXPECT_DOUBLE_EQ(value, 0.5);
    // The scaler is not rebuilt after this change. It must read the mirror flag again on each
    // evaluation and turn 0.5 into -0.5.
    mirror->setBool(true);
    ASSERT_TRUE(pattern().getScalerX()->getValue(value));
    EXPECT_DOUBLE_EQ(value, -0.5);
    ASSERT_TRUE(pattern().getTranslatorX()->getValue(value));
    // The horizontal mirror is still on, yet the offset keeps its sign: the mirror acts on the
    // scale and not on the translation.
    EXPECT_DOUBLE_EQ(value, 0.25);
}

TEST_F(PatternTest, isValid_beforeLinking_isError34)
{
    // The fixture builds a pattern but does not link it, and that state is reported as error 34
    // with the path of the element.
    EXPECT_FALSE(pattern().isValid());
    ASSERT_EQ(reportsOf(factory.errors, true, 34).size(), 1U);
    EXPECT_EQ(reportsOf(factory.errors, true, 34)[0].text,
              " ElementName = Pattern,  \r\nCombinationInfo: (combination) || (pattern)");
}

TEST_F(PatternTest, verticalMirror_answersTheCombinationsFlag)
{
    EXPECT_FALSE(pattern().isMirroredVertically());
    combination().addOwnParameter(makeBoolParameter(Param::SEW_COMBINATION_MIRROR_VERTICAL, true));
    EXPECT_TRUE(pattern().isMirroredVertically());
    // Called with false, the method does not take the combination's flag into account, so the
    // answer is false although that flag is set.
    EXPECT_FALSE(pattern().isMirroredVertically(false));
}

TEST_F(PatternTest, securingStitchesReset_publishesAFalseCopy_andKeepsTheOwnValue)
{
    const PARI::CParameterRef securing =
        addOwn(pattern(), makeBoolParameter(Param::SEW_INSERT_SECURING_STITCHES, true));
    pattern().resetSecuringStitches();
    // Listeners are sent a copy set to false while the pattern's own parameter stays true.
    // Changing the property itself would lose the setting.
    ASSERT_EQ(notifier.published.size(), 1U);
    EXPECT_FALSE(notifier.published[0]->getValue()->getBool());
    EXPECT_TRUE(securing->getValue()->getBool());
}

TEST_F(PatternTest, counterSegments_needSegmentChangeAndAnAmount)
{
    // The three segments cover the cases: a segment change without an amount, both together, and
    // an amount without a segment change. Just the middle one counts.
    addSegment().addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, true));
    CTestSegment& counted = addSegment();
    counted.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, true));
    counted.addOwnParameter(makeFloatParameter(Param::SEW_MM_COUNTER_AMOUNT, 4.0F));
    addSegment().addOwnParameter(makeFloatParameter(Param::SEW_STITCH_COUNTER_AMOUNT, 4.0F));
    EXPECT_EQ(pattern().countCounterSegments(), 1);
}

// Makes what a stored pattern holds: parameter sets and test segments.
class CReadingFactory : public CTreeFactory {
public:
    SERI::IComplexType* create(const char* className) override
    {
        // The names are compared exactly, case included. Anything other than these two names goes
        // on to the base factory.
        if (std::strcmp(className, "ParameterSet") == 0) {
            return new PARI::CRwParamSet();
        }
        if (std::strcmp(className, "Segment") == 0) {
            // The segment gets this factory, so what is created below it while reading goes
            // through the same names.
            return new CTestSegment(*this);
        }
        return CTreeFactory::create(className);
    }
};

TEST(PatternStreaming, roundTrip_keepsTitlePropertiesAndSegments_andReadingCompletesType44)
{
    // Declared first so that it outlives the elements built with it, which hold on to it through
    // their constructor.
    CReadingFactory factory;
    CElementRef element(new USP::CPattern(factory));
    auto& written = static_cast<USP::CPattern&>(*element);
    written.setTitle("Zigzag");
    written.addOwnParameter(makeLongParameter(Param::SEW_PATTERN_TYPE, 44, 0, 100));
    for (int i = 0; i < 2; ++i) {
        written.addChild(CElementRef(new CTestSegment(factory)));
    }
    const std::string xml = streamroundtrip::writeXml(written);
    EXPECT_NE(xml.find("Zigzag"), std::string::npos);

    CElementRef read(new USP::CPattern(factory));
    ASSERT_EQ(streamroundtrip::readXml(xml, *read), SERI::kStateGood) << xml;
    EXPECT_EQ(read->getTitle(), "Zigzag");
    ASSERT_EQ(read->getChildCount(), 2);
    // Reading must set the owner just as addChild would. A count of 1 shows that the new pattern's
    // list holds the child alone and that reading left no extra reference behind, which would keep
    // the child alive for good.
    EXPECT_EQ(read->getChild(1)->getOwner(), read.get());
    EXPECT_EQ(read->getChild(1)->getRefCount(), 1);
    EXPECT_TRUE(read->hasOwnParameter(Param::SEW_PATTERN_TYPE));
    // The test gave the written pattern just its type. The two offsets show up because reading
    // completes the properties of type 44.
    EXPECT_TRUE(read->hasOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X));
    EXPECT_TRUE(read->hasOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y));

    // A stored pattern whose children are not segments is refused.
    std::string wrongLevel = xml;
    // The quotes are part of the search, so longer names that merely contain the word are left
    // alone. The search goes on from the last position and ends because the replacement does not
    // contain the searched text.
    for (std::size_t at = wrongLevel.find("\"Segment\""); at != std::string::npos;
         at = wrongLevel.find("\"Segment\"", at)) {
        // The 9 counts the seven letters and both quotes.
        wrongLevel.replace(at, 9, "\"Pattern\"");
    }
    // Makes sure something was replaced; an unchanged text would be read without an error.
    ASSERT_NE(wrongLevel, xml);
    CElementRef refused(new USP::CPattern(factory));
    EXPECT_EQ(streamroundtrip::readXml(wrongLevel, *refused), SERI::kStateFormatError);
    // A refused read must not leave a child of the wrong level in the pattern.
    EXPECT_EQ(refused->getChildCount(), 0);

    // The combination takes the same way through the file form, with a title and one property, and
    // without children.
    CElementRef combination(new USP::CCombination(factory));
    static_cast<USP::CCombination&>(*combination).setTitle("Border");
    combination->addOwnParameter(makeFloatParameter(Param::SEW_COMBINATION_OFFSET_X, 0.5F));
    CElementRef combinationRead(new USP::CCombination(factory));
    ASSERT_EQ(streamroundtrip::readXmlFile(streamroundtrip::writeXmlFile(*combination), *combinationRead),
              SERI::kStateGood);
    EXPECT_EQ(combinationRead->getTitle(), "Border");
    EXPECT_TRUE(combinationRead->hasOwnParameter(Param::SEW_COMBINATION_OFFSET_X));
}

}  // namespace
}  // namespace stitchmodeltest
