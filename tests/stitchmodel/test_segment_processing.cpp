// The segment processing itself: its own checks and scale limits, its repeat condition and expected repeat count, and its processing steps and the questions the processor asks it while sewing.
#include "CElementTraceRecorder.h"
#include "ElementDoubles.h"
#include "PatternTreeDoubles.h"

#include "USPModel/CAction.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/CSegmentChecks.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "USPModel/IRepeatCondition.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace stitchmodeltest {
namespace {

namespace Param = USP::Param;
using USP::AElement;
using USP::CElementRef;
using USP::COperandRef;
using USP::CSegment;

// The id is narrowed to 16 bits here, so an id above 65535 would wrap. The value and both limits
// become separate variants, which lets a test read the limits back on their own.
PARI::CParameterRef floatParameter(std::int32_t id, float value, float min, float max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(min), new PARI::CVariant(max)));
}

// The minimum is fixed at 0, so a test that needs a negative value must call makeLongParameter()
// itself. The repeat count test passes its own maximum because it expects to find that maximum
// again in the remainder.
PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value, std::int32_t max = 100)
{
    return makeLongParameter(id, value, 0, max);
}

// The operand refers to the given parameter, so a later change made through getParameter() on the
// link shows up in whatever reads that link.
COperandRef linkOn(const PARI::CParameterRef& parameter)
{
    return COperandRef(new USP::CControlLink(parameter));
}

COperandRef constant(double value)
{
    return COperandRef(new USP::CConstantOperation(value));
}

// Uses EXPECT and not ASSERT because a fatal gtest assertion can't be used in a function that
// returns a value. A missing operand is recorded as a failure and yields -999, a number that none
// of the tests expects, so the comparison in the caller fails as well.
double valueOf(const COperandRef& operand)
{
    double value = -999.0;
    EXPECT_TRUE(operand);
    if (operand) {
        EXPECT_TRUE(operand->getValue(value));
    }
    return value;
}

// A real combination of one real pattern and its segments; nothing here may
// reach the assertion function.
class SegmentProcessingFixture : public ::testing::Test {
protected:
    // The pattern is made in the body, after the member initialisers have built the factory and
    // the root. The tests go on using the raw pointer while the root holds the element through its
    // reference.
    SegmentProcessingFixture()
    {
        pattern = factory.createPattern();
        root->addChild(CElementRef(pattern));
    }
    // Runs after each test of the derived fixtures. Comparing with an empty vector, and not just
    // asking for emptiness, makes gtest print the unexpected texts when it fails.
    void TearDown() override { EXPECT_EQ(trace.getAssertionTexts(), std::vector<std::string>{}); }
    // A segment whose actions have the (X, Y) steps given.
    CSegment& addSegment(const std::vector<USP::CElementPoint>& steps)
    {
        auto* segment = factory.createSegment();
        // The segment joins the pattern before it gets its actions. Tests that call this in a loop
        // therefore leave the segments of earlier cases in the same pattern.
        pattern->addChild(CElementRef(segment));
        for (const USP::CElementPoint& step : steps) {
            segment->addChild(CElementRef(new USP::CAction(factory, step.x, step.y, 0)));
        }
        // Sends the segment's notifications to the recording notifier, whose published, registered
        // and unregistered lists the tests inspect.
        segment->setParameterNotifier(&notifier);
        return *segment;
    }
    // The X steps cancel out (0.5 - 0.5 + 0 = 0) and the Y steps add up to 3. That is the movement
    // {0, 3} which several tests set by hand.
    CSegment& addPlainSegment() { return addSegment({{0.5F, 1.0F}, {-0.5F, 1.0F}, {0.0F, 1.0F}}); }
    void setPatternLink(std::int32_t id, const PARI::CParameterRef& parameter)
    {
        // Removing the old link first lets a test call this repeatedly for one id. The new link
        // has a new parameter, so an operand built on the earlier parameter doesn't follow the
        // change.
        pattern->removeLink(id);
        pattern->addLink(id, linkOn(parameter));
    }
    void setLengthControlMode(std::int32_t mode)
    {
        // The maximum is 10 so that each mode used in these tests, 1 to 6, lies within the
        // parameter's range.
        setPatternLink(Param::SEW_LENGTH_CONTROL_MODE, longParameter(Param::SEW_LENGTH_CONTROL_MODE, mode, 10));
    }
    static void setLinkValue(const COperandRef& link, bool value)
    {
        // A fatal failure here leaves just this helper. The calling test is marked as failed but
        // carries on with its next line.
        ASSERT_TRUE(link);
        link->getParameter()->setBool(value);
    }
    std::vector<SReport> reports(bool error, std::int32_t code) { return reportsOf(errors, error, code); }

    // First: counting parameters and variants needs the OS services it installs.
    CInstalledTraceRecorder trace;
    // Members are initialised in the order of declaration, and the rest depends on it: the factory
    // takes references to the error manager and the operand factory, and the root is made by the
    // factory. Destruction runs the other way, so the root goes before the factory, the notifier
    // and the error manager it may still refer to. Keep this order when adding members.
    CRecordingErrorManager errors;
    CRecordingNotifier notifier;
    USP::COperandFactory operands;
    USP::CElementFactory factory{errors, operands};
    CElementRef root{factory.createCombination()};
    USP::CPattern* pattern{nullptr};
};

// --- Checks and scale limits ---

class SegmentChecksTest : public SegmentProcessingFixture {};

// Walks across the boundary: one action fails, two are just enough, three pass. The failing case
// must give exactly one report, worded as the segment's own description.
TEST_F(SegmentChecksTest, ownProperties_needTwoActions_elseError9)
{
    const struct {
        std::size_t actions;
        bool passes;
    } cases[] = {{1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        // The reports pile up in the fixture, so without this the error from the one-action case
        // would be counted in the cases that should pass.
        errors.reports.clear();
        std::vector<USP::CElementPoint> steps(c.actions, USP::CElementPoint{0.0F, 1.0F});
        CSegment& segment = addSegment(steps);
        EXPECT_EQ(segment.checkValueRanges(), c.passes) << c.actions;
        const std::vector<SReport> found = reports(true, USP::kErrorSegmentActionCount);
        ASSERT_EQ(found.size(), c.passes ? 0U : 1U) << c.actions;
        if (!c.passes) {
            EXPECT_EQ(found[0].text, segment.describeForMessage());
        }
    }
}

// The first four rows are the axes and the next four the diagonals, one per quadrant; turning left
// from +Y increases the angle, so (-1, 0) gives 90 and (1, 0) gives 270. The last two rows lie a
// hair off an axis and must still come out at that axis within the tolerance.
TEST_F(SegmentChecksTest, directionAngle_isMeasuredFromPlusYCounterClockwise)
{
    const struct {
        double x;
        double y;
        double angle;
    } cases[] = {{0, 1, 0},     {-1, 0, 90},  {0, -1, 180}, {1, 0, 270},      {-1, 1, 45},
                 {-1, -1, 135}, {1, -1, 225}, {1, 1, 315},  {1e-14, -2, 180}, {-3, 1e-14, 90}};
    for (const auto& c : cases) {
        // Starts at -1, which matches no row, so a call that reports success without writing an
        // angle is noticed.
        double angle = -1.0;
        EXPECT_TRUE(CSegment::getDirectionAngle(c.x, c.y, angle));
        EXPECT_NEAR(angle, c.angle, 1e-9) << c.x << ", " << c.y;
    }
}

// Working actions whose direction angles are the ones given, in degrees.
std::vector<USP::CElementPoint> stepsAtAngles(const std::vector<double>& angles)
{
    std::vector<USP::CElementPoint> steps;
    for (const double angle : angles) {
        const double radians = angle * std::numbers::pi / 180.0;
        // The inverse of the angle measured above: 90 degrees gives (-1, 0) and 180 gives (0, -1),
        // up to rounding. The steps have length 1, so just their direction varies.
        steps.push_back({static_cast<float>(-std::sin(radians)), static_cast<float>(std::cos(radians))});
    }
    return steps;
}

// In the first row the angle goes up and down in turn, as satin should. In the second the changes
// are +20, -20, +10, +20, -30, so two rises follow each other. The third row has the same two
// rises but one action fewer.
TEST_F(SegmentChecksTest, satinCharacteristic_warnsWhereTheDirectionTurnsTheSameWayTwice)
{
    const struct {
        std::vector<double> angles;
        std::string action;  // empty: no warning
    } cases[] = {
        {{10, 30, 10, 30, 10, 30}, ""},
        // 2 -> 3 and 3 -> 4 both increase; the fourth action is named.
        {{10, 30, 10, 20, 40, 10}, "   4"},
        // Five actions: the loop never reaches a second turn.
        {{10, 30, 10, 20, 40}, ""},
    };
    for (const auto& c : cases) {
        errors.reports.clear();
        CSegment& segment = addSegment(stepsAtAngles(c.angles));
        segment.addOwnParameter(longParameter(Param::SEW_ELONGATION_STYLE, 1, 5));
        // The copies are made after the actions and the elongation style are in place and before
        // the check runs.
        segment.makeActionCopies();
        // A bad satin characteristic is a warning that leaves the result true, unlike the missing
        // orientation angle in the next test, which is also a warning but makes the check fail.
        EXPECT_TRUE(segment.checkValueRanges());
        const std::vector<SReport> found = reports(false, USP::kWarningSatinCharacteristic);
        if (c.action.empty()) {
            // Calling front() is harmless here: gtest evaluates the streamed message just when the
            // expectation fails, and then the vector has at least one entry.
            EXPECT_TRUE(found.empty()) << found.front().text;
            continue;
        }
        ASSERT_EQ(found.size(), 1U);
        // The whole text is compared, including the padding before the action number and the
        // spaces after it, so a change of field width in the message breaks this test.
        EXPECT_EQ(found[0].text, "\r\nThis satin segment has an incorrect satin characteristic at action: " + c.action +
                                     "   \r\n" + segment.describeForMessage());
    }
}

TEST_F(SegmentChecksTest, directionalThreadTension_needsTheOrientationAngleInTheSegment)
{
    CSegment& segment = addPlainSegment();
    segment.addOwnParameter(makeBoolParameter(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING, true));
    EXPECT_FALSE(segment.checkValueRanges());
    EXPECT_EQ(reports(false, USP::kWarningNeedsCollaborationProperty).size(), 1U);
    // An angle of 0 is enough: what the check asks for is that the property is present in the
    // segment, not that it has a particular value.
    segment.addOwnParameter(floatParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE, 0.0F, -180.0F, 180.0F));
    EXPECT_TRUE(segment.checkValueRanges());
}

TEST_F(SegmentChecksTest, negativeMachineOrSewableWidth_isError19WithTheWidth)
{
    CSegment& segment = addPlainSegment();
    USP::CSegmentChecks checks(segment);
    // The arguments are the machine's minimum and maximum followed by the sewable minimum and
    // maximum. Here the machine width is -0.5 - 0.5 = -1, printed with three decimals.
    EXPECT_FALSE(checks.applyRangesX(0.5, -0.5, -10.0, 10.0));
    // The machine width of 9 is acceptable, so the check gets as far as the sewable width: -0.25 -
    // 2 = -2.25.
    EXPECT_FALSE(checks.applyRangesX(-4.5, 4.5, 2.0, -0.25));
    const std::vector<SReport> found = reports(true, USP::kErrorConstellationRangeX);
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].text, "Reason: MachineRange = -1.000\r\n" + segment.describeForMessage());
    EXPECT_EQ(found[1].text, "Reason: SewableRange = -2.250\r\n" + segment.describeForMessage());
}

class SegmentScaleLimitsTest : public SegmentProcessingFixture {
protected:
    void SetUp() override
    {
        segment = &addPlainSegment();
        // Prepares the scale properties first and then the state and control links, because the
        // tests read the calculated limits back from the parameters behind those links. The checks
        // are then called directly, without linkGeometry().
        segment->createDefaultScaleProperties();
        segment->createGeometryStateLinks();
        segment->createGeometryControlLinks();
    }
    static std::vector<double> limitsOf(const COperandRef& link)
    {
        EXPECT_TRUE(link);
        // A missing link or parameter gives an empty list, which differs from any expected pair.
        // The test then fails at its comparison and doesn't dereference an empty reference.
        const PARI::CParameterRef parameter = link ? link->getParameter() : PARI::CParameterRef();
        if (!parameter) {
            return {};
        }
        return {parameter->getMin()->getDouble(), parameter->getMax()->getDouble()};
    }
    CSegment* segment{nullptr};
};

TEST_F(SegmentScaleLimitsTest, tinySewableWidthAndPatternRange_fixTheSegmentScaleAtOne)
{
    USP::CSegmentChecks checks(*segment);
    // The sewable width is 0.01 and the pattern has been given no X range. The call still
    // succeeds, but minimum and maximum both become 1, which leaves the segment scale no room to
    // move.
    ASSERT_TRUE(checks.applyRangesX(-4.5, 4.5, 0.0, 0.01));
    EXPECT_EQ(limitsOf(segment->findSecondaryLink(Param::SEW_SEGMENT_SCALE_X)), (std::vector<double>{1.0, 1.0}));
    // The sewing side hears of the machine scale's new limits.
    ASSERT_EQ(notifier.published.size(), 1U);
    EXPECT_EQ(notifier.published[0]->getId(), Param::SEW_SCALE_X);
}

TEST_F(SegmentScaleLimitsTest, aSewableWidthBelowTheMachineWidth_limitsTheScaleToTheirRatio)
{
    // A pattern 4 wide on a machine 8 wide: the segment's scale 1 is half the machine's.
    pattern->setRangeX(-2.0F, 2.0F);
    USP::CSegmentChecks checks(*segment);
    ASSERT_TRUE(checks.applyRangesX(-4.0, 4.0, -2.0, 2.0));
    // The reference is the machine width divided by the pattern width, 8 / 4 = 2. The machine
    // scale may go up to sewable over machine width, 4 / 8 = 0.5, and the segment scale up to 0.5
    // * 2 = 1.
    EXPECT_DOUBLE_EQ(segment->getScaleReferenceX(), 2.0);
    EXPECT_EQ(limitsOf(segment->findLink(Param::SEW_SCALE_X)), (std::vector<double>{0.0, 0.5}));
    EXPECT_EQ(limitsOf(segment->findSecondaryLink(Param::SEW_SEGMENT_SCALE_X)), (std::vector<double>{0.0, 1.0}));

    // A pattern without X range keeps the sewable ratio (its sideways feeds still scale).
    pattern->setRangeX(0.0F, 0.0F);
    ASSERT_TRUE(checks.applyRangesX(-4.0, 4.0, -2.0, 2.0));
    EXPECT_EQ(limitsOf(segment->findLink(Param::SEW_SCALE_X)), (std::vector<double>{0.0, 0.5}));
}

TEST_F(SegmentScaleLimitsTest, actionScaleTargets_outOfOrderOrBeyond100_areErrors15And20)
{
    USP::CSegmentChecks checks(*segment);
    // The first argument picks the axis, true for X and false for Y. Three is above two, so this
    // is an ordering mistake between the action targets and must not be reported as a scale
    // restriction too: each code is expected exactly once below.
    EXPECT_FALSE(checks.applyTargetRange(true, 3.0, 2.0));
    // These targets are in order, but both lie beyond 100. The report still words it as a minimum
    // above the maximum.
    EXPECT_FALSE(checks.applyTargetRange(true, 120.0, 150.0));
    EXPECT_FALSE(checks.applyTargetRange(false, 120.0, 150.0));
    const std::string where = segment->describeForMessage();
    ASSERT_EQ(reports(true, USP::kErrorActionScaleX).size(), 1U);
    EXPECT_EQ(reports(true, USP::kErrorActionScaleX)[0].text, where + "ScaleMinActionsX > ScaleMaxActionsX   ");
    ASSERT_EQ(reports(true, USP::kErrorScaleRestrictionX).size(), 1U);
    EXPECT_EQ(reports(true, USP::kErrorScaleRestrictionX)[0].text, where + "ScaleMinTarget > ScaleMaxTarget   ");
    EXPECT_EQ(reports(true, USP::kErrorScaleRestrictionY).size(), 1U);

    // A valid pair passes into the limits of the segment scale unchanged, even after the failed
    // calls before it.
    ASSERT_TRUE(checks.applyTargetRange(true, 0.25, 50.0));
    EXPECT_EQ(limitsOf(segment->findSecondaryLink(Param::SEW_SEGMENT_SCALE_X)), (std::vector<double>{0.25, 50.0}));
}

// --- Repeat control ---

class SegmentRepeatControlTest : public SegmentProcessingFixture {
protected:
    // Links the segment's counters and repeat control, with a Y scaler of 1.
    void process(CSegment& segment)
    {
        // Scaler and movement are set by hand because these tests don't link any geometry. The
        // movement equals the sum of the plain segment's steps. Counters are linked before the
        // repeat control, so keep that order when extending this helper.
        segment.setScalerY(constant(1.0));
        segment.setMovement({0.0F, 3.0F});
        segment.linkCounters();
        segment.linkRepeatControl();
    }
    static std::string conditionName(CSegment& segment)
    {
        // A segment may end up with no condition at all. The placeholder keeps a null pointer from
        // being dereferenced and lets that outcome stand in a table next to real names.
        USP::IRepeatCondition* condition = segment.getMyRepeatCondition();
        return condition != nullptr ? condition->getConditionName() : "(none)";
    }
};

TEST_F(SegmentRepeatControlTest, changeAlone_isTheTrigger_countAlone_theRemainder_neither_leavesItAsItWas)
{
    CSegment& change = addPlainSegment();
    change.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, false));
    process(change);
    EXPECT_EQ(conditionName(change), "PARI::SEW_SEGMENT_CHANGE");
    // Without a repeat count there is nothing to tell apart, so the condition for the remainder is
    // the very same object as the segment's own.
    EXPECT_EQ(change.getRemainderRepeatCondition(), change.getMyRepeatCondition());
    EXPECT_FALSE(change.getMyRepeatCondition()->evaluate());
    // The condition isn't rebuilt between the two evaluations. It reads the linked parameter each
    // time, which is how a change made while sewing reaches it.
    setLinkValue(change.findLink(Param::SEW_SEGMENT_CHANGE), true);
    EXPECT_TRUE(change.getMyRepeatCondition()->evaluate());

    CSegment& count = addPlainSegment();
    count.addOwnParameter(longParameter(Param::SEW_SEGMENT_REPEAT_COUNT, 3));
    process(count);
    EXPECT_EQ(conditionName(count), "PARI::SEW_SEGMENT_REPEAT_REMAINDER");

    CSegment& neither = addPlainSegment();
    // Plants the first segment's condition as a marker. With neither a change nor a count,
    // createRepeatCondition() must leave it in place, which the comparison of the pointers proves.
    neither.setRepeatCondition(USP::CRepeatConditionRef(change.getMyRepeatCondition()));
    neither.createRepeatCondition();
    EXPECT_EQ(neither.getMyRepeatCondition(), change.getMyRepeatCondition());
}

// Manual sewing, length control mode 4 and the break at the end stay the same in both cases; just
// the count differs. A count of 1 leaves no condition, while 3 gives one that evaluates to false.
TEST_F(SegmentRepeatControlTest, manualWithBreakAtEnd_countOneGivesNone_anotherCountANeverFulfilledCondition)
{
    pattern->addOwnParameter(makeBoolParameter(Param::SEW_MANUAL_IS_ACTIVE, true));
    setLengthControlMode(4);
    const struct {
        std::int32_t count;
        const char* name;
    } cases[] = {{1, "(none)"}, {3, "MANUAL MODE"}};
    for (const auto& c : cases) {
        CSegment& segment = addPlainSegment();
        segment.addOwnParameter(makeBoolParameter(Param::SEW_BREAK_AT_END, true));
        segment.addOwnParameter(longParameter(Param::SEW_SEGMENT_REPEAT_COUNT, c.count));
        process(segment);
        EXPECT_EQ(conditionName(segment), c.name) << c.count;
        // The case with count 1 has no condition to evaluate, so it is skipped here after its name
        // has been checked.
        if (segment.getMyRepeatCondition() != nullptr) {
            EXPECT_FALSE(segment.getMyRepeatCondition()->evaluate());
        }
    }
}

TEST_F(SegmentRepeatControlTest, millimetreCounterWithChange_endsByTheChangeInModes4And6_elseByTheLength)
{
    pattern->addOwnParameter(makeBoolParameter(Param::SEW_MM_COUNTER_IS_ACTIVE, true));
    const struct {
        std::int32_t mode;
        bool byChange;
    } cases[] = {{4, true}, {6, true}, {2, false}};
    for (const auto& c : cases) {
        // The mode is set before the segment is processed, and each case gets a new segment, so no
        // condition from an earlier mode is carried over.
        setLengthControlMode(c.mode);
        CSegment& segment = addPlainSegment();
        segment.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, false));
        segment.addOwnParameter(floatParameter(Param::SEW_MM_COUNTER_AMOUNT, 30.0F, 0.0F, 100.0F));
        process(segment);
        USP::IRepeatCondition* condition = segment.getMyRepeatCondition();
        ASSERT_NE(condition, nullptr);
        EXPECT_STREQ(condition->getConditionName(), "MM COUNTER UND MANUAL REPEAT CONDITION");
        // Tests the two causes one at a time. First the change is set while the counted length is
        // still short of 30, so the condition may hold just in the modes that end by the change.
        setLinkValue(segment.findLink(Param::SEW_SEGMENT_CHANGE), true);
        EXPECT_EQ(condition->evaluate(), c.byChange) << c.mode;
        // Now the counted length reaches the amount exactly, 30 of 30, and the change is
        // withdrawn. The answer must be the opposite in each mode; equality is enough to end the
        // segment.
        segment.findSecondaryLink(Param::SEW_MM_COUNTER_AMOUNT_TEMP)->getParameter()->setFloat(30.0F);
        setLinkValue(segment.findLink(Param::SEW_SEGMENT_CHANGE), false);
        EXPECT_EQ(condition->evaluate(), !c.byChange) << c.mode;
    }
}

// The mode that listens to the change is 2 here, whereas with the millimetre counter that same
// mode ends by the length. The two counters therefore can't share one rule for the mode.
TEST_F(SegmentRepeatControlTest, stitchCounterWithChange_mode2EndsByTheChange_otherModesByTheCounter)
{
    pattern->addOwnParameter(makeBoolParameter(Param::SEW_STITCH_COUNTER_IS_ACTIVE, true));
    const struct {
        std::int32_t mode;
        bool byChange;
    } cases[] = {{2, true}, {1, false}, {5, false}};
    for (const auto& c : cases) {
        setLengthControlMode(c.mode);
        CSegment& segment = addPlainSegment();
        segment.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, false));
        segment.addOwnParameter(longParameter(Param::SEW_STITCH_COUNTER_AMOUNT, 5, 9999));
        process(segment);
        USP::IRepeatCondition* condition = segment.getMyRepeatCondition();
        ASSERT_NE(condition, nullptr);
        // As with the millimetre counter, the change is tried alone first and the full count, 5 of
        // 5, alone afterwards. Swapping the steps would leave both causes set at once.
        setLinkValue(segment.findLink(Param::SEW_SEGMENT_CHANGE), true);
        EXPECT_EQ(condition->evaluate(), c.byChange) << c.mode;
        setLinkValue(segment.findLink(Param::SEW_SEGMENT_CHANGE), false);
        segment.findSecondaryLink(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP)->getParameter()->setLong(5);
        EXPECT_EQ(condition->evaluate(), !c.byChange) << c.mode;
    }
}

TEST_F(SegmentRepeatControlTest, snapshot_countsTenForAChange_oneForNothing_andDividesAMillimetreAmount)
{
    CSegment& change = addPlainSegment();
    change.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, false));
    CSegment& plain = addPlainSegment();
    CSegment& counted = addSegment({{0.0F, 2.5F}, {0.0F, 2.5F}, {0.0F, 2.5F}, {0.0F, 2.5F}});
    counted.addOwnParameter(floatParameter(Param::SEW_MM_COUNTER_AMOUNT, 25.0F, 0.0F, 100.0F));
    // The extents need the Y scaler and are computed before they are read: four steps of 2.5 at
    // scale 1 make a segment 10 long. This is asserted because the ratio expected below rests on
    // it.
    counted.setScalerY(constant(1.0));
    float runningX = 0.0F;
    ASSERT_TRUE(counted.computeExtents(runningX));
    double extent = 0.0;
    ASSERT_TRUE(counted.getScaledExtendY(extent, 0.01));
    ASSERT_DOUBLE_EQ(extent, 10.0);

    const struct {
        CSegment* segment;
        // The count is a whole number of repeats and the ratio the exact quotient: 25 / 10 = 2.5
        // is sewn as 3 repeats. A segment that waits for a change has no known count and is shown
        // as 10.
        std::uint32_t count;
        double ratio;
    } cases[] = {{&change, 10U, 10.0}, {&plain, 1U, 1.0}, {&counted, 3U, 2.5}};
    for (const auto& c : cases) {
        double ratio = -1.0;
        EXPECT_EQ(c.segment->getRepeatCountSnapshot(ratio), c.count);
        EXPECT_DOUBLE_EQ(ratio, c.ratio);
    }
}

// --- Processing steps ---

class SegmentStepsTest : public SegmentProcessingFixture {};

// The remainder starts at the count less one, since the first pass isn't a repetition: 3 gives 2
// and 1 gives 0. A count of 0 also gives 0, not -1, which would lie below the remainder's minimum.
TEST_F(SegmentStepsTest, repeatCount_publishesARemainderOfOneLessFromZeroToTheCountsMaximum)
{
    const struct {
        std::int32_t count;
        std::int32_t remainder;
    } cases[] = {{3, 2}, {1, 0}, {0, 0}};
    for (const auto& c : cases) {
        CSegment& segment = addPlainSegment();
        segment.addOwnParameter(longParameter(Param::SEW_SEGMENT_REPEAT_COUNT, c.count, 42));
        ASSERT_TRUE(segment.linkRepeatControl());
        const COperandRef link = segment.findSecondaryLink(Param::SEW_SEGMENT_REPEAT_REMAINDER);
        ASSERT_TRUE(link) << c.count;
        const PARI::CParameterRef remainder = link->getParameter();
        EXPECT_EQ(remainder->getValue(PARI::kLayerDefault, false)->getLong(), c.remainder) << c.count;
        EXPECT_EQ(remainder->getMin()->getLong(), 0);
        // The upper limit is taken over from the count's own parameter, here 42, and not derived
        // from the current count.
        EXPECT_EQ(remainder->getMax()->getLong(), 42);
        ASSERT_TRUE(segment.getRepeatCountCopy());
        // The copy keeps the count as it was set, 3 for the first case, while the published
        // remainder is one less.
        EXPECT_EQ(segment.getRepeatCountCopy()->getValue()->getLong(), c.count);
    }
}

// Although the property names Y, the X scaler is also fixed at 1 and the X translator at 0. No
// runtime limit and no publication are expected, in contrast to the scale limit tests, where
// applying the X ranges publishes the machine scale.
TEST_F(SegmentStepsTest, suppressedLocalScaleY_givesFixedScalersAndSkipsTheChecks)
{
    CSegment& segment = addPlainSegment();
    segment.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_SUPPRESS_LOCAL_SCALE_Y, true));
    segment.createDefaultScaleProperties();
    ASSERT_TRUE(segment.linkGeometry());
    EXPECT_DOUBLE_EQ(valueOf(segment.getScalerX()), 1.0);
    EXPECT_DOUBLE_EQ(valueOf(segment.getScalerY()), 1.0);
    EXPECT_DOUBLE_EQ(valueOf(segment.getTranslatorX()), 0.0);
    EXPECT_FALSE(segment.findSecondaryLink(Param::SEW_SEGMENT_SCALE_X)->getParameter()->hasRuntimeLimit());
    EXPECT_TRUE(notifier.published.empty());
}

TEST_F(SegmentStepsTest, dynamicFeedRange_scalesByItsLargestStepOnlyWhileSewnLiveInMode1)
{
    pattern->addSecondaryLink(Param::SEW_SNAPSHOT_MODE, linkOn(makeBoolParameter(Param::SEW_SNAPSHOT_MODE, false)));
    pattern->addOwnParameter(makeBoolParameter(Param::SEW_LMS_IS_ACTIVE, true));
    setLengthControlMode(1);
    CSegment& segment = addPlainSegment();
    segment.addOwnParameter(floatParameter(Param::SEW_DYNAMIC_FEED_RANGE, 1.0F, 0.5F, 2.0F));
    // The movement runs backwards, yet the scalers expected below are positive, so its size counts
    // and not its sign.
    segment.setMovement({0.0F, -4.0F});
    segment.createLengthMeasurementLinks();
    ASSERT_TRUE(segment.linkScalerY());
    EXPECT_TRUE(errors.reports.empty());
    // The largest step over the movement: 2 / 4 = 0.5. The parameter's current value of 1 would
    // have given 0.25.
    EXPECT_DOUBLE_EQ(valueOf(segment.getScalerY()), 0.5);
    setLengthControlMode(2);
    // setLengthControlMode() has replaced the pattern's link, so the scaler is linked again before
    // it is read. Outside mode 1 the smallest step applies: 0.5 / 4 = 0.125.
    segment.linkScalerY();
    EXPECT_DOUBLE_EQ(valueOf(segment.getScalerY()), 0.125);
    setLengthControlMode(1);
    setLinkValue(pattern->findSecondaryLink(Param::SEW_SNAPSHOT_MODE), true);
    EXPECT_DOUBLE_EQ(valueOf(segment.getScalerY()), 0.125);
}

TEST_F(SegmentStepsTest, dynamicFeedRange_withoutLengthControlOrYMovement_isWarning12AndError52)
{
    CSegment& segment = addPlainSegment();
    segment.addOwnParameter(floatParameter(Param::SEW_DYNAMIC_FEED_RANGE, 1.0F, 0.5F, 2.0F));
    // Two conditions are missing at once. The pattern has no length measurement property, which
    // gives the warning, and the Y movement is 0, so no scale can be formed from it, which gives
    // the error and the false result. Both reports name the feed range parameter.
    segment.setMovement({1.0F, 0.0F});
    segment.createLengthMeasurementLinks();
    EXPECT_FALSE(segment.linkScalerY());
    const std::vector<SReport> warnings = reports(false, USP::kWarningInvalidPropertyIgnored);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0].parameterId, Param::SEW_DYNAMIC_FEED_RANGE);
    EXPECT_EQ(warnings[0].text, "\r\n --> this property needs SEW_LMS_IS_ACTIVE\r\n" + segment.describeForMessage());
    const std::vector<SReport> failures = reports(true, USP::kErrorSegmentGeometryY);
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures[0].parameterId, Param::SEW_DYNAMIC_FEED_RANGE);
}

TEST_F(SegmentStepsTest, tapering_linksAngleAndCentreLine_theThirdSegmentRunsBack)
{
    pattern->addOwnParameter(makeBoolParameter(Param::SEW_TAPERING_IS_ACTIVE, true));
    for (int i = 0; i < 3; ++i) {
        addPlainSegment();
    }
    const double angles[] = {45.0, 45.0, -45.0};
    for (std::int32_t i = 0; i < 3; ++i) {
        // The cast holds because segments are the sole children this test has given the pattern.
        // The sign of the angle follows from the child's position: indexes 0 and 1 get 45, index 2
        // gets -45.
        auto& segment = static_cast<CSegment&>(*pattern->getChild(i));
        ASSERT_TRUE(segment.linkTapering());
        EXPECT_DOUBLE_EQ(valueOf(segment.findLink(Param::SEW_SEGMENT_TAPERING_ANGLE)), angles[i]);
        EXPECT_DOUBLE_EQ(valueOf(segment.findLink(Param::SEW_SEGMENT_TAPERING_CENTER_LINE_POSITION)), 0.0);
        // The angle exists as a link and isn't stored as a property of the segment, so
        // unlinkTapering() is enough to remove it.
        EXPECT_FALSE(segment.hasOwnParameter(Param::SEW_SEGMENT_TAPERING_ANGLE));
        segment.unlinkTapering();
        EXPECT_FALSE(segment.findLink(Param::SEW_SEGMENT_TAPERING_ANGLE));
    }
}

TEST_F(SegmentStepsTest, selectiveBalance_withoutBalanceOrBalancedAction_isWarnedTwice_anotherSegmentSettlesIt)
{
    CSegment& first = addPlainSegment();
    first.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_HAS_SELECTIVE_BALANCE_X, true));
    // Both findings are warnings: the call succeeds and the secondary link is made all the same.
    ASSERT_TRUE(first.linkSelectiveBalance());
    const std::vector<SReport> warned = reports(false, USP::kWarningNeedsCollaborationProperty);
    ASSERT_EQ(warned.size(), 2U);
    EXPECT_EQ(warned[0].text, first.describeForMessage() +
                                  "\r\nReason: Segment has selective balance but there is no balance property "
                                  "(SEW_BALANCE_X) to adjust the balance value.\r\n");
    EXPECT_EQ(warned[1].text, first.describeForMessage() +
                                  "\r\nReason: Segment has selective balance and needs at least one action in this "
                                  "or in an other segment which can be balanced.\r\n");
    EXPECT_TRUE(first.findSecondaryLink(Param::SEW_SEGMENT_HAS_SELECTIVE_BALANCE_X));

    errors.reports.clear();
    // The new segment has the same plain actions as the first. They count as balanced there
    // because that segment doesn't have the selective property, which settles the second warning;
    // the balance property added to the pattern settles the first.
    addPlainSegment();
    pattern->addOwnParameter(floatParameter(Param::SEW_BALANCE_X, 0.0F, -1.0F, 1.0F));
    first.linkSelectiveBalance();
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(SegmentStepsTest, processing_linksTheSegment_andResetTakesEveryLinkAway)
{
    pattern->addOwnParameter(makeBoolParameter(Param::SEW_TAPERING_IS_ACTIVE, true));
    CSegment& segment = addPlainSegment();
    segment.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, false));
    segment.addOwnParameter(longParameter(Param::SEW_SEGMENT_REPEAT_COUNT, 2));
    segment.addOwnParameter(makeBoolParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH, true));
    segment.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_MIRROR_HORIZONTAL, false));
    // The message guards against an empty report list, because the check could fail without
    // reporting anything and back() on an empty vector is undefined.
    ASSERT_TRUE(segment.checkConsistency(true)) << (errors.reports.empty() ? "" : errors.reports.back().text);
    ASSERT_TRUE(segment.postProcess());
    // These ids must be found among the primary links and the next group among the secondary ones.
    // The repeat count is in the first group and the remainder derived from it in the second.
    for (const std::int32_t id :
         {Param::SEW_SCALE_X, Param::SEW_SCALE_Y, Param::SEW_OFFSET_X, Param::SEW_SEGMENT_ACCUMULATED_LENGTH,
          Param::SEW_SEGMENT_CHANGE, Param::SEW_SEGMENT_REPEAT_COUNT, Param::SEW_SEGMENT_TAPERING_ANGLE,
          Param::SEW_SEGMENT_MIRROR_HORIZONTAL}) {
        EXPECT_TRUE(segment.findLink(id)) << id;
    }
    for (const std::int32_t id : {Param::SEW_SEGMENT_SCALE_X, Param::SEW_SEGMENT_SCALE_Y, Param::SEW_SEGMENT_OFFSET_X,
                                  Param::SEW_SEGMENT_REPEAT_REMAINDER, Param::SEW_SUPPRESS_TRIPLE_STITCH}) {
        EXPECT_TRUE(segment.findSecondaryLink(id)) << id;
    }
    EXPECT_TRUE(segment.getScalerX());
    EXPECT_TRUE(segment.getScalerY());
    // The test never adds this offset property itself, so processing must have created it, and the
    // translator must agree with its value.
    EXPECT_DOUBLE_EQ(valueOf(segment.getTranslatorX()),
                     segment.findOwnParameter(Param::SEW_SEGMENT_OFFSET_X)->getValue()->getDouble());
    EXPECT_TRUE(segment.isValid());
    // Tapering comes before the repeat count: without a segment length the
    // change alone ends the segment.
    EXPECT_STREQ(segment.getMyRepeatCondition()->getConditionName(), "PARI::SEW_SEGMENT_CHANGE");

    // Unlinking must empty both link lists, drop the repeat condition, and unregister as many
    // parameters as were registered. A new processing step that adds a link or registers a
    // parameter has to be undone there too, or these checks fail.
    EXPECT_TRUE(segment.unlinkAll());
    EXPECT_TRUE(segment.getLinks().getLinks().empty());
    EXPECT_TRUE(segment.getSecondaryLinks().getLinks().empty());
    EXPECT_EQ(segment.getMyRepeatCondition(), nullptr);
    EXPECT_EQ(notifier.registered.size(), notifier.unregistered.size());
}

TEST_F(SegmentStepsTest, anUnprocessedSegment_isError34)
{
    CSegment& segment = addPlainSegment();
    // Asking for validity is what files the report; the segment was built normally but neither
    // checked nor processed.
    EXPECT_FALSE(segment.isValid());
    EXPECT_EQ(reports(true, USP::kErrorNotProcessed).size(), 1U);
}

// --- Questions while sewing ---

class SegmentSewingTest : public SegmentProcessingFixture {};

// The gap is passed in and changed in place. At 9.5 of 10 it shrinks from 1 to 0.8 and at 10.2,
// already past the target, to 0.2. At 5 the target is farther away than one gap, so the full step
// stays.
TEST_F(SegmentSewingTest, lmsFillGap_fillsUpToTheTargetLength_orMakesTheSmallStepBeyondIt)
{
    const struct {
        double measured;
        double gap;
        bool changed;
        double expected;
    } cases[] = {{9.5, 1.0, true, 0.8}, {10.2, 1.0, true, 0.2}, {5.0, 1.0, false, 1.0}};
    CSegment& segment = addPlainSegment();
    segment.addOwnParameter(floatParameter(Param::SEW_LMS_CURRENT_LENGTH, 0.0F, 0.0F, 1000.0F));
    segment.setScalerY(constant(1.0));
    segment.setMovement({0.0F, 3.0F});
    segment.createLengthMeasurementLinks();
    for (const auto& c : cases) {
        double gap = c.gap;
        EXPECT_EQ(segment.needsFillGapYForLmsReference(gap, false, 10.0, c.measured), c.changed) << c.measured;
        EXPECT_NEAR(gap, c.expected, 1e-9) << c.measured;
    }
    double gap = 1.0;
    // Either a true second argument or a target length of 0 turns the filling off, even at 9.5,
    // which was filled in the table above.
    EXPECT_FALSE(segment.needsFillGapYForLmsReference(gap, true, 10.0, 9.5));
    EXPECT_FALSE(segment.needsFillGapYForLmsReference(gap, false, 0.0, 9.5));
}

TEST_F(SegmentSewingTest, millimetreFillGap_fillsTheRestOnlyWhileThePatternSaysItIsNotCounting)
{
    CSegment& segment = addPlainSegment();
    segment.addLink(Param::SEW_MM_COUNTER_AMOUNT,
                    linkOn(floatParameter(Param::SEW_MM_COUNTER_AMOUNT, 30.0F, 0.0F, 100.0F)));
    segment.addLink(Param::SEW_SEGMENT_ACCUMULATED_LENGTH,
                    linkOn(floatParameter(Param::SEW_SEGMENT_ACCUMULATED_LENGTH, 29.5F, -1e4F, 1e4F)));
    double gap = 1.0;
    // The pattern has no counter link yet. A missing link and a link that says true both mean no
    // filling; it takes a link that is present and false.
    EXPECT_FALSE(segment.needsFillGapYForMmCounter(gap, false)) << "no counter link";
    setPatternLink(Param::SEW_MM_COUNTER_IS_ACTIVE, makeBoolParameter(Param::SEW_MM_COUNTER_IS_ACTIVE, true));
    EXPECT_FALSE(segment.needsFillGapYForMmCounter(gap, false));
    setPatternLink(Param::SEW_MM_COUNTER_IS_ACTIVE, makeBoolParameter(Param::SEW_MM_COUNTER_IS_ACTIVE, false));
    EXPECT_TRUE(segment.needsFillGapYForMmCounter(gap, false));
    // The rest is 30 - 29.5 = 0.5, and the step comes out 0.01 longer than that.
    EXPECT_NEAR(gap, 0.51, 1e-6);
    // A gap of 0.2 is already shorter than the 0.51 that would be filled in, so it must stay as it
    // is.
    gap = 0.2;
    EXPECT_FALSE(segment.needsFillGapYForMmCounter(gap, false));
    EXPECT_DOUBLE_EQ(gap, 0.2);
}

TEST_F(SegmentSewingTest, cuttingSpaceLength_movesBy0point3TowardsTheMiddle_andIsReported)
{
    setLengthControlMode(5);
    CSegment& segment = addPlainSegment();
    // The mode alone isn't enough: the segment also needs the current length property, which is
    // added next.
    EXPECT_FALSE(segment.shiftCuttingSpaceLength()) << "without a measured length";
    segment.addOwnParameter(floatParameter(Param::SEW_LMS_CURRENT_LENGTH, 0.0F, 0.0F, 1000.0F));
    const struct {
        float before;
        float after;
    } cases[] = {{1.0F, 0.7F}, {0.5F, 0.5F}, {-0.1F, -0.1F}, {-0.5F, -0.2F}};
    // The rows at 0.5 and -0.1 show a band in which nothing moves. Above it 0.3 is taken off (1.0
    // to 0.7), below it 0.3 is added (-0.5 to -0.2).
    for (const auto& c : cases) {
        notifier.published.clear();
        setPatternLink(Param::SEW_PATTERN_CUTTING_SPACE_LENGTH,
                       floatParameter(Param::SEW_PATTERN_CUTTING_SPACE_LENGTH, c.before, -10.0F, 10.0F));
        // The call succeeds and the parameter is published once in each case, also when the value
        // stayed the same. Clearing the notifier at the top of the loop is what makes the count of
        // one meaningful.
        EXPECT_TRUE(segment.shiftCuttingSpaceLength());
        EXPECT_NEAR(valueOf(pattern->findLink(Param::SEW_PATTERN_CUTTING_SPACE_LENGTH)), c.after, 1e-4) << c.before;
        ASSERT_EQ(notifier.published.size(), 1U);
        EXPECT_EQ(notifier.published[0]->getId(), Param::SEW_PATTERN_CUTTING_SPACE_LENGTH);
    }
}

TEST_F(SegmentSewingTest, millimetreCounterAmountTemp_isTheCountedValue_orZeroWithoutLink)
{
    CSegment& segment = addPlainSegment();
    EXPECT_FLOAT_EQ(segment.getMmCounterAmountTemp(), 0.0F);
    segment.addOwnParameter(floatParameter(Param::SEW_MM_COUNTER_AMOUNT, 30.0F, 0.0F, 100.0F));
    // The amount property is added first and the state links are created afterwards; the counted
    // value is then read from the secondary link and not from the amount of 30.
    segment.createCounterStateLinks();
    segment.findSecondaryLink(Param::SEW_MM_COUNTER_AMOUNT_TEMP)->getParameter()->setFloat(12.5F);
    EXPECT_FLOAT_EQ(segment.getMmCounterAmountTemp(), 12.5F);
}

}  // namespace
}  // namespace stitchmodeltest
