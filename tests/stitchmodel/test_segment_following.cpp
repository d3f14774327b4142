// A processed segment follows the machine while it is sewn: its reactions to the links it observes, its counters, its tapering length, the reversal of its stitches and the steps of a restart.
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
#include "USPModel/ElementParamIds.h"
#include "USPModel/IParameterNotifier.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace stitchmodeltest {
namespace {

namespace Param = USP::Param;
using USP::AElement;
using USP::CElementRef;
using USP::COperandRef;
using USP::CSegment;

// How a parameter was reported: as a state output, as a control-link value,
// or only its id.
enum class EReport { kState, kControlValue, kRange, kId };

// One entry for each report, so that a test can compare the whole sequence, including its order
// and the absence of extra reports.
struct SPublished {
    EReport form{EReport::kState};
    std::int32_t id{-1};
    double value{0.0};
    bool informObservers{false};
    // Stays -1 for the forms whose call carries no such argument, so a control value reported with
    // 0 can be told from them.
    std::int32_t force{-1};
    // The comparison covers all fields and is exact, also for the value, so whole records suit
    // numbers such as 1.0 or 8.0; computed scales are checked field by field with a tolerance.
    bool operator==(const SPublished&) const = default;
};

// Lets GoogleTest print readable records when two report lists differ.
std::ostream& operator<<(std::ostream& out, const SPublished& report)
{
    return out << "{form " << static_cast<int>(report.form) << ", id " << report.id << ", value " << report.value
               << ", inform " << report.informObservers << ", force " << report.force << "}";
}

// Records every report in order; its position is set by the test.
class CPositionedNotifier : public USP::IParameterNotifier {
public:
    void registerParameters(const PARI::IParameterSet& /*parameters*/) override {}
    void unregisterParameters(const PARI::IParameterSet& /*parameters*/) override {}
    // Fills in the position in either case; the return value tells the caller whether it may be
    // used.
    bool getCurrentPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        pattern = position[0];
        segment = position[1];
        action = position[2];
        return positioned;
    }
    void noteRepeatRemainder(PARI::CParameter& /*parameter*/) override {}
    // The three overloads differ in the integers that follow the two flags: four here, five with
    // force in the next, and three in the last. That count alone decides which form is recorded,
    // so a changed call in the model shows up as another form.
    void publishParameter(PARI::CParameter& parameter, bool informObservers, bool, std::int32_t, std::int32_t,
                          std::int32_t, std::int32_t) override
    {
        record(EReport::kRange, parameter, informObservers, -1);
    }
    void publishParameter(PARI::CParameter& parameter, bool informObservers, bool, std::int32_t, std::int32_t,
                          std::int32_t, std::int32_t, std::int32_t force) override
    {
        record(EReport::kControlValue, parameter, informObservers, force);
    }
    void publishParameter(PARI::CParameter& parameter, bool informObservers, bool, std::int32_t, std::int32_t,
                          std::int32_t) override
    {
        record(EReport::kState, parameter, informObservers, -1);
    }
    // Left unrecorded, so an expectation of no reports says nothing about calls of this method.
    void publishStateOutputRange(PARI::CParameter& /*parameter*/, bool, bool, std::int32_t, std::int32_t,
                                 std::int32_t) override
    {
    }
    // Carries no value, so 0.0 in such a record is a filler and not a measured zero.
    void noticeId(std::int32_t id) override { reports.push_back({EReport::kId, id, 0.0, false, -1}); }

    // Grows until a test clears it; the loops over cases clear it at the start of each round.
    std::vector<SPublished> reports;
    std::int32_t position[3]{-1, -1, -1};
    bool positioned{false};

private:
    void record(EReport form, const PARI::CParameter& parameter, bool informObservers, std::int32_t force)
    {
        // The value is read at the time of the report, because the same parameter may change again
        // before the test looks at the list. A null value is recorded as -999.
        const PARI::CVariant* value = parameter.getValue();
        reports.push_back({form, parameter.getId(), value != nullptr && !value->isNull() ? value->getDouble() : -999.0,
                           informObservers, force});
    }
};

// The limits are part of what is tested: the dynamic feed range is moved to its own minimum or
// maximum.
PARI::CParameterRef floatParameter(std::int32_t id, float value, float min, float max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(min), new PARI::CVariant(max)));
}

PARI::CParameterRef boolParameter(std::int32_t id, bool value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(false), new PARI::CVariant(true)));
}

COperandRef linkOn(const PARI::CParameterRef& parameter)
{
    return COperandRef(new USP::CControlLink(parameter));
}

// Answers -999 for an empty or null parameter, so a link that does not exist fails a comparison
// instead of crashing the test.
double valueOf(const PARI::CParameterRef& parameter)
{
    return parameter && !parameter->isNull() ? parameter->getValue()->getDouble() : -999.0;
}

// A combination of one pattern whose segments are made by the test; nothing
// here may reach the assertion function.
class SegmentFollowingFixture : public ::testing::Test {
protected:
    // The raw pattern pointer stays valid because the root takes a reference to the pattern as its
    // child.
    SegmentFollowingFixture()
    {
        pattern = factory.createPattern();
        root->addChild(CElementRef(pattern));
    }
    // Runs after each test. One that provokes an assertion deliberately has to take it out of the
    // recorder first, as the rewind test without counter links does.
    void TearDown() override { EXPECT_EQ(trace.getAssertionTexts(), std::vector<std::string>{}); }
    // A segment whose actions have the (X, Y) steps given.
    CSegment& addSegment(const std::vector<USP::CElementPoint>& steps)
    {
        // The pattern holds the segment from addChild on, so the reference returned stays usable
        // for the whole test, also when further segments are added.
        auto* segment = factory.createSegment();
        pattern->addChild(CElementRef(segment));
        for (const USP::CElementPoint& step : steps) {
            segment->addChild(CElementRef(new USP::CAction(factory, step.x, step.y, 0)));
        }
        // The reports checked by the tests come through this pointer. The notifier is declared
        // before the root, so it is destroyed after the elements that refer to it.
        segment->setParameterNotifier(&notifier);
        return *segment;
    }
    // The X steps cancel out, 0.5 - 0.5 + 0 = 0, so the run ends where it began.
    CSegment& addPlainSegment() { return addSegment({{0.5F, 1.0F}, {-0.5F, 1.0F}, {0.0F, 1.0F}}); }
    // An existing link under the same id is removed first, so a repeated call, as in the loops
    // over modes, replaces the link and does not meet the old one.
    static void setLink(AElement& element, const PARI::CParameterRef& parameter)
    {
        element.removeLink(parameter->getId());
        element.addLink(parameter->getId(), linkOn(parameter));
    }
    // Same replacement for the secondary links, the place where the tests put the state parameters
    // a segment publishes. An id may have an own parameter, a link and a state side by side.
    static void setState(AElement& element, const PARI::CParameterRef& parameter)
    {
        element.removeSecondaryLink(parameter->getId());
        element.addSecondaryLink(parameter->getId(), linkOn(parameter));
    }
    // The mode is linked at the pattern, so a segment has to ask its parent for it.
    void setLengthControlMode(std::int32_t mode)
    {
        setLink(*pattern, makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, mode, 0, 10));
    }
    // Includes every form of report for the id. A counter that is published and then noticed by id
    // gives two entries.
    std::vector<SPublished> reportsOf(std::int32_t id) const
    {
        std::vector<SPublished> found;
        for (const SPublished& report : notifier.reports) {
            if (report.id == id) {
                found.push_back(report);
            }
        }
        return found;
    }

    // First: counting parameters and variants needs the OS services it installs.
    CInstalledTraceRecorder trace;
    // The order of these members matters: the factory refers to the managers above it, and the
    // root is created by the factory. Destruction runs the other way, so the elements go first.
    CRecordingErrorManager errors;
    CPositionedNotifier notifier;
    USP::COperandFactory operands;
    USP::CElementFactory factory{errors, operands};
    CElementRef root{factory.createCombination()};
    // Not an owner; the root keeps the pattern alive.
    USP::CPattern* pattern{nullptr};
};

// --- Reactions to the observed links ---

class SegmentFollowReactionsTest : public SegmentFollowingFixture {};

// The passes already sewn, before - remainder, are taken off the new count, and the result is held
// to at least 1 and then to at most the count. From 3 with 2 left, a new count of 5 gives 5 - 1 =
// 4. With 1 left, a count of 2 gives 2 - 2 = 0, raised to 1. With a count of 0 the upper bound
// wins and gives 0.
TEST_F(SegmentFollowReactionsTest, repeatCount_movesThePublishedRemainder_withinOneAndTheNewCount)
{
    const struct {
        std::int32_t before;
        std::int32_t remainder;
        std::int32_t count;
        std::int32_t expected;
    } cases[] = {{3, 2, 5, 4}, {3, 1, 2, 1}, {3, 2, 0, 0}, {3, 2, 9, 8}, {3, 0, 3, 1}};
    for (const auto& c : cases) {
        notifier.reports.clear();
        CSegment& segment = addPlainSegment();
        // Has to be set before linkRepeatControl, which takes it as the count that later changes
        // are measured from.
        segment.addOwnParameter(makeLongParameter(Param::SEW_SEGMENT_REPEAT_COUNT, c.before, 0, 20));
        ASSERT_TRUE(segment.linkRepeatControl());
        // Changes the linked values without telling anyone yet; the segment reacts at the notify
        // that follows both.
        segment.findSecondaryLinkParameter(Param::SEW_SEGMENT_REPEAT_REMAINDER)->setLong(c.remainder);
        segment.findLinkParameter(Param::SEW_SEGMENT_REPEAT_COUNT)->setLong(c.count);
        // The segment observes its count link.
        segment.findLink(Param::SEW_SEGMENT_REPEAT_COUNT)->notify();
        // The state is published first and its id is noticed after that, and the comparison would
        // fail on any further report.
        const std::vector<SPublished> expected{
            {EReport::kState, Param::SEW_SEGMENT_REPEAT_REMAINDER, static_cast<double>(c.expected), true, -1},
            {EReport::kId, Param::SEW_SEGMENT_REPEAT_REMAINDER, 0.0, false, -1}};
        EXPECT_EQ(notifier.reports, expected) << c.before << " -> " << c.count;
        // The next change is measured from this count.
        EXPECT_EQ(segment.getRepeatCountCopy()->getValue()->getLong(), c.count);
    }
}

// The new value is the link times the scale reference of 2. A link of 1.0005 gives 2.001, close
// enough to the held 2.0 to be left out, while 1.002 gives 2.004 and is written. With a temporary
// value in place even the small change is written, so that the old override does not linger.
TEST_F(SegmentFollowReactionsTest, scaleX_withinAThousandthOfTheHeldValue_isWrittenOnlyOverATemporaryValue)
{
    const struct {
        float link;
        bool temporary;
        bool written;
    } cases[] = {{1.0005F, false, false}, {1.0005F, true, true}, {1.002F, false, true}, {0.5F, false, true}};
    for (const auto& c : cases) {
        notifier.reports.clear();
        CSegment& segment = addPlainSegment();
        segment.setScaleReferenceX(2.0);
        const PARI::CParameterRef own = floatParameter(Param::SEW_SEGMENT_SCALE_X, 2.0F, 0.0F, 100.0F);
        segment.addOwnParameter(own);
        const PARI::CParameterRef state = floatParameter(Param::SEW_SEGMENT_SCALE_X, 2.0F, 0.0F, 100.0F);
        // Writes 2.0 over 2.0: the number does not change, but both parameters now have a
        // temporary layer, which is the condition under test.
        if (c.temporary) {
            state->setFloat(2.0F);
            segment.findOwnParameter(Param::SEW_SEGMENT_SCALE_X)->setFloat(2.0F);
        }
        setState(segment, state);
        setLink(segment, floatParameter(Param::SEW_SCALE_X, c.link, 0.0F, 1.0F));
        segment.onControlLinkChanged(Param::SEW_SCALE_X);
        const double expected = static_cast<double>(c.link) * 2.0;
        const PARI::CParameterRef property = segment.findOwnParameter(Param::SEW_SEGMENT_SCALE_X);
        if (c.written) {
            ASSERT_EQ(reportsOf(Param::SEW_SEGMENT_SCALE_X).size(), 1U) << c.link;
            const SPublished report = reportsOf(Param::SEW_SEGMENT_SCALE_X)[0];
            EXPECT_EQ(report.form, EReport::kState);
            EXPECT_FALSE(report.informObservers);
            EXPECT_NEAR(report.value, expected, 1e-6);
            // The result goes to the temporary layer of the segment's own property as well as out
            // through the notifier.
            EXPECT_NEAR(property->getValue(PARI::kLayerTemp, false)->getDouble(), expected, 1e-6);
        } else {
            EXPECT_TRUE(notifier.reports.empty()) << c.link;
            // Skipping the change must not leave a layer behind, because its mere presence would
            // make the next small change count as one over a temporary value.
            EXPECT_FALSE(property->hasLayer(PARI::kLayerTemp));
        }
    }
}

// Link and state are both 1.0, so nothing changes, and Y is published all the same; X leaves such
// a change out. A dynamic feed range on the segment suppresses the report altogether.
TEST_F(SegmentFollowReactionsTest, scaleY_isAlwaysPublished_butNotWithADynamicFeedRange)
{
    for (const bool feedRange : {false, true}) {
        notifier.reports.clear();
        CSegment& segment = addPlainSegment();
        if (feedRange) {
            segment.addOwnParameter(floatParameter(Param::SEW_DYNAMIC_FEED_RANGE, 1.0F, 0.5F, 2.0F));
        }
        setState(segment, floatParameter(Param::SEW_SEGMENT_SCALE_Y, 1.0F, 0.0F, 100.0F));
        setLink(segment, floatParameter(Param::SEW_SCALE_Y, 1.0F, 0.0F, 1.0F));
        segment.onScaleYChanged();
        EXPECT_EQ(reportsOf(Param::SEW_SEGMENT_SCALE_Y).size(), feedRange ? 0U : 1U) << feedRange;
    }
}

// The reaction is called with the id of the link and writes to a property with another id,
// SEW_SEGMENT_OFFSET_X; the link's sign and size are taken over unchanged.
TEST_F(SegmentFollowReactionsTest, offsetX_goesToTheOffsetPropertysTemporaryLayer)
{
    CSegment& segment = addPlainSegment();
    segment.addOwnParameter(floatParameter(Param::SEW_SEGMENT_OFFSET_X, 0.0F, -1.0F, 1.0F));
    setLink(segment, floatParameter(Param::SEW_OFFSET_X, -0.25F, -1.0F, 1.0F));
    segment.onControlLinkChanged(Param::SEW_OFFSET_X);
    EXPECT_FLOAT_EQ(
        segment.findOwnParameter(Param::SEW_SEGMENT_OFFSET_X)->getValue(PARI::kLayerTemp, false)->getFloat(), -0.25F);
}

// The range starts at 1.0, which is neither of its limits 0.5 and 2.0, so a mode that did nothing
// would be noticed.
TEST_F(SegmentFollowReactionsTest, lengthControlMode5_putsTheDynamicFeedRangeToItsMinimum_otherModesToItsMaximum)
{
    const struct {
        std::int32_t mode;
        double expected;
    } cases[] = {{5, 0.5}, {1, 2.0}, {6, 2.0}};
    // One segment goes through all the modes, so the step from 5 to 1 also shows that the minimum
    // is given up again.
    CSegment& segment = addPlainSegment();
    setLink(segment, floatParameter(Param::SEW_DYNAMIC_FEED_RANGE, 1.0F, 0.5F, 2.0F));
    for (const auto& c : cases) {
        setLengthControlMode(c.mode);
        segment.onControlLinkChanged(Param::SEW_LENGTH_CONTROL_MODE);
        EXPECT_DOUBLE_EQ(valueOf(segment.findLinkParameter(Param::SEW_DYNAMIC_FEED_RANGE)), c.expected) << c.mode;
    }
}

// In mode 6 the linked length of 12.5 is copied to the counter state and published once. In mode 4
// the state keeps its 0 and nothing is reported.
TEST_F(SegmentFollowReactionsTest, accumulatedLength_isTheCountedMillimetres_exceptInManualMode)
{
    for (const std::int32_t mode : {6, 4}) {
        notifier.reports.clear();
        CSegment& segment = addPlainSegment();
        setLengthControlMode(mode);
        setLink(segment, floatParameter(Param::SEW_SEGMENT_ACCUMULATED_LENGTH, 12.5F, -10000.0F, 10000.0F));
        setState(segment, floatParameter(Param::SEW_MM_COUNTER_AMOUNT_TEMP, 0.0F, -10000.0F, 10000.0F));
        segment.onControlLinkChanged(Param::SEW_SEGMENT_ACCUMULATED_LENGTH);
        const double counted = valueOf(segment.findSecondaryLinkParameter(Param::SEW_MM_COUNTER_AMOUNT_TEMP));
        EXPECT_DOUBLE_EQ(counted, mode == 4 ? 0.0 : 12.5) << mode;
        EXPECT_EQ(reportsOf(Param::SEW_MM_COUNTER_AMOUNT_TEMP).size(), mode == 4 ? 0U : 1U) << mode;
    }
}

// The segment is prepared so that a wrongly chosen reaction would show: mode 5 would pull the feed
// range to its minimum, and the scale link of 0.5 differs from the state of 1.0.
TEST_F(SegmentFollowReactionsTest, anIdOutsideTheTable_isIgnored)
{
    CSegment& segment = addPlainSegment();
    setLengthControlMode(5);
    const PARI::CParameterRef range = floatParameter(Param::SEW_DYNAMIC_FEED_RANGE, 1.0F, 0.5F, 2.0F);
    setLink(segment, range);
    setLink(segment, floatParameter(Param::SEW_SCALE_X, 0.5F, 0.0F, 1.0F));
    setState(segment, floatParameter(Param::SEW_SEGMENT_SCALE_X, 1.0F, 0.0F, 100.0F));
    for (const std::uint16_t id : {std::uint16_t{0}, std::uint16_t{Param::SEW_BALANCE_X}, std::uint16_t{999}}) {
        segment.onControlLinkChanged(id);
    }
    EXPECT_TRUE(notifier.reports.empty());
    EXPECT_FALSE(range->hasLayer(PARI::kLayerTemp));
}

// --- Counters ---

class SegmentFollowCountersTest : public SegmentFollowingFixture {
protected:
    // A segment counting stitches in length-control mode 2.
    CSegment& addCountingSegment()
    {
        // The mode is given twice, as the pattern's own parameter and as its link. The test that
        // leaves the counting mode changes the own parameter alone, and that is enough to stop the
        // counting.
        pattern->addOwnParameter(makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 2, 0, 10));
        pattern->addOwnParameter(boolParameter(Param::SEW_STITCH_COUNTER_IS_ACTIVE, true));
        setLengthControlMode(2);
        CSegment& segment = addPlainSegment();
        segment.addOwnParameter(boolParameter(Param::SEW_SEGMENT_CHANGE, true));
        // The minimum of 1 is also the value a rewound count goes back to.
        segment.addOwnParameter(makeLongParameter(Param::SEW_STITCH_COUNTER_AMOUNT, 10, 1, 9999));
        // Comes last because the parameters it links have to exist by then; the tests find the
        // temporary count through the secondary link afterwards.
        segment.linkCounters();
        return segment;
    }
};

// The amount programmed is the count before the step: with 7 counted, 7 goes out as the control
// value while the running count moves to 8. The reports come in the other order, the new count
// first, so the 7 has to be kept before counting on.
TEST_F(SegmentFollowCountersTest, stepStitchCounter_programsTheCountedStitches_andCountsOn)
{
    CSegment& segment = addCountingSegment();
    segment.findSecondaryLinkParameter(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP)->setLong(7);
    segment.stepStitchCounter();
    const std::vector<SPublished> expected{{EReport::kState, Param::SEW_STITCH_COUNTER_AMOUNT_TEMP, 8.0, true, -1},
                                           {EReport::kId, Param::SEW_STITCH_COUNTER_AMOUNT_TEMP, 0.0, false, -1},
                                           {EReport::kControlValue, Param::SEW_STITCH_COUNTER_AMOUNT, 7.0, true, 0}};
    EXPECT_EQ(notifier.reports, expected);
}

TEST_F(SegmentFollowCountersTest, stepStitchCounter_doesNothingOutsideTheCountingMode)
{
    CSegment& segment = addCountingSegment();
    // Takes the own mode from 2 to 5 and leaves the linked mode at 2.
    pattern->findOwnParameter(Param::SEW_LENGTH_CONTROL_MODE)->setLong(5);
    segment.stepStitchCounter();
    segment.onRepeatConditionChanged();
    EXPECT_TRUE(notifier.reports.empty());
}

// The count starts again at 1 and not at 0, because the limits of the stitch amount begin at 1.
TEST_F(SegmentFollowCountersTest, rewind_putsTheCountBackToItsMinimum)
{
    CSegment& segment = addCountingSegment();
    const PARI::CParameterRef counted = segment.findSecondaryLinkParameter(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP);
    counted->setLong(42);
    EXPECT_TRUE(segment.rewindElement(false));
    EXPECT_EQ(counted->getValue()->getLong(), 1);
}

// The same setup as a counting segment but without the call of linkCounters. The rewind still
// answers true, records one assertion and leaves the programmed amount of 10 as it was.
TEST_F(SegmentFollowCountersTest, rewind_withoutTheCounterLinks_isAContractBreach_andWritesNothing)
{
    pattern->addOwnParameter(boolParameter(Param::SEW_STITCH_COUNTER_IS_ACTIVE, true));
    setLengthControlMode(2);
    CSegment& segment = addPlainSegment();
    segment.addOwnParameter(makeLongParameter(Param::SEW_STITCH_COUNTER_AMOUNT, 10, 1, 9999));
    EXPECT_TRUE(segment.rewindElement(false));
    // Taking the expected assertion out of the recorder is what lets TearDown pass.
    EXPECT_EQ(trace.takeAssertionsOf("CSegment"), 1U);
    EXPECT_EQ(segment.findOwnParameter(Param::SEW_STITCH_COUNTER_AMOUNT)->getValue()->getLong(), 10);
}

// Both lengths go to 0, and each is reported by its id alone; a state report here would make the
// comparison fail.
TEST_F(SegmentFollowCountersTest, rewindCounters_clearsTheMarkAndZeroesTheMillimetreCounts)
{
    CSegment& segment = addPlainSegment();
    setState(segment, floatParameter(Param::SEW_MM_COUNTER_AMOUNT_TEMP, 3.0F, -10000.0F, 10000.0F));
    setLink(segment, floatParameter(Param::SEW_SEGMENT_ACCUMULATED_LENGTH, 4.0F, -10000.0F, 10000.0F));
    EXPECT_TRUE(segment.rewindCounters());
    EXPECT_DOUBLE_EQ(valueOf(segment.findSecondaryLinkParameter(Param::SEW_MM_COUNTER_AMOUNT_TEMP)), 0.0);
    EXPECT_DOUBLE_EQ(valueOf(segment.findLinkParameter(Param::SEW_SEGMENT_ACCUMULATED_LENGTH)), 0.0);
    const std::vector<SPublished> expected{{EReport::kId, Param::SEW_MM_COUNTER_AMOUNT_TEMP, 0.0, false, -1},
                                           {EReport::kId, Param::SEW_SEGMENT_ACCUMULATED_LENGTH, 0.0, false, -1}};
    EXPECT_EQ(notifier.reports, expected);
}

// The segment change only marks an update as pending; the restart then publishes the finished
// recording and clears the mark. A second restart finds no mark and must add no report, so the
// list is compared with the same single entry again.
TEST_F(SegmentFollowCountersTest, aMeasuredSegmentChange_isFinishedAtTheRestart_once)
{
    pattern->addOwnParameter(boolParameter(Param::SEW_LMS_IS_ACTIVE, true));
    setLengthControlMode(5);
    setState(*pattern, boolParameter(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED, false));
    CSegment& segment = addPlainSegment();
    setLink(segment, floatParameter(Param::SEW_LMS_CURRENT_LENGTH, 10.0F, 0.0F, 1000.0F));
    const PARI::CParameterRef change = boolParameter(Param::SEW_SEGMENT_CHANGE, false);
    segment.addLink(Param::SEW_SEGMENT_CHANGE, linkOn(change));
    // This link was added by hand, so the test also has to register the segment as its observer;
    // without that the notify below would not reach it.
    segment.findLink(Param::SEW_SEGMENT_CHANGE)->addControlLinkObserver(&segment);

    change->setBool(true);
    segment.findLink(Param::SEW_SEGMENT_CHANGE)->notify();
    EXPECT_TRUE(segment.isUpdatePending());
    EXPECT_TRUE(segment.prepareRestart());
    EXPECT_FALSE(segment.isUpdatePending());
    const std::vector<SPublished> finished{
        {EReport::kState, Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED, 1.0, true, -1}};
    EXPECT_EQ(notifier.reports, finished);
    EXPECT_TRUE(segment.prepareRestart());
    EXPECT_EQ(notifier.reports, finished);
}

// Each change steps the count from 5 to 6 and uses up one programming sequence. With 3 sequences,
// 2 are left and the count is rewound for the next one; with 1, none is left and an update stays
// pending instead.
TEST_F(SegmentFollowCountersTest, aCountedSegmentChange_stepsTheCounter_andOnlyTheLastSequenceLeavesAnUpdate)
{
    const struct {
        std::int32_t sequences;
        bool pending;
    } cases[] = {{3, false}, {1, true}};
    for (const auto& c : cases) {
        notifier.reports.clear();
        CSegment& segment = addCountingSegment();
        setState(*pattern, boolParameter(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED, false));
        setLink(*pattern, makeLongParameter(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES, c.sequences, 0, 3));
        // The link stands on the segment's own parameter, which is already true, so own property
        // and link cannot disagree.
        setLink(segment, segment.findOwnParameter(Param::SEW_SEGMENT_CHANGE));
        segment.findSecondaryLinkParameter(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP)->setLong(5);
        segment.onControlLinkChanged(Param::SEW_SEGMENT_CHANGE);
        EXPECT_EQ(segment.isUpdatePending(), c.pending) << c.sequences;
        EXPECT_EQ(pattern->findLinkParameter(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES)->getValue()->getLong(),
                  c.sequences - 1);
        const std::vector<SPublished> counted = reportsOf(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP);
        // The step (6), and unless it was the last sequence the count starts again.
        ASSERT_EQ(counted.size(), c.pending ? 2U : 4U) << c.sequences;
        EXPECT_DOUBLE_EQ(counted[0].value, 6.0);
        // The amount itself is programmed once in either case, whether or not the count starts
        // again.
        EXPECT_EQ(reportsOf(Param::SEW_STITCH_COUNTER_AMOUNT).size(), 1U);
    }
}

// The length mode, the linked length and the segment change resemble the measured case above,
// where an update became pending. Here one action allows its Y to be adjusted, and nothing is left
// pending.
TEST_F(SegmentFollowCountersTest, aSegmentChangeOnAnAdjustableAction_leavesNothingPending)
{
    setLengthControlMode(5);
    setState(*pattern, boolParameter(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED, false));
    CSegment& segment = addPlainSegment();
    segment.getChild(1)->addOwnParameter(boolParameter(Param::SEW_ACTION_ALLOW_ADJUST_Y, true));
    setLink(segment, floatParameter(Param::SEW_LMS_CURRENT_LENGTH, 10.0F, 0.0F, 1000.0F));
    setLink(segment, boolParameter(Param::SEW_SEGMENT_CHANGE, true));
    segment.updateOnSegmentChange();
    EXPECT_FALSE(segment.isUpdatePending());
}

// The first restart shows that an active function chain alone is not enough; the pattern must also
// have a sibling index.
TEST_F(SegmentFollowCountersTest, prepareRestart_switchesTheFunctionChainOff_forASiblingPattern)
{
    CSegment& segment = addPlainSegment();
    setLink(*pattern, boolParameter(Param::SEW_FUNCTION_CHAIN_IS_ACTIVE, true));
    EXPECT_TRUE(segment.prepareRestart());
    EXPECT_TRUE(notifier.reports.empty());
    // The index is 0, so it is the presence of the link that marks a sibling pattern and not its
    // value.
    setLink(*pattern, makeLongParameter(Param::SEW_PATTERN_SIBLING_INDEX, 0, 0, 1));
    EXPECT_TRUE(segment.prepareRestart());
    const std::vector<SPublished> expected{{EReport::kControlValue, Param::SEW_FUNCTION_CHAIN_IS_ACTIVE, 0.0, true, 0}};
    EXPECT_EQ(notifier.reports, expected);
}

// The temporary layer with its 25 is removed, not overwritten with 0, so the parameter falls back
// on the value it was created with.
TEST_F(SegmentFollowCountersTest, rewindRepeatConditions_dropsTheMeasuredLength)
{
    CSegment& segment = addPlainSegment();
    const PARI::CParameterRef measured = floatParameter(Param::SEW_LMS_CURRENT_LENGTH, 0.0F, 0.0F, 1000.0F);
    measured->setFloat(25.0F);
    setLink(segment, measured);
    EXPECT_TRUE(segment.rewindRepeatConditions());
    EXPECT_FALSE(measured->hasLayer(PARI::kLayerTemp));
}

// --- Tapering ---

class SegmentFollowTaperingTest : public SegmentFollowingFixture {};

// The box is 2 wide, and with the centre line in the middle the length is half of that divided by
// the tangent of the angle: 1 / tan 45° = 1. With the centre line at the edge the full width
// counts, which gives 2, also for the pair -45 and 1. An angle of 0.0005° would give about 114592,
// so it is treated as no taper and the length stays 5.
TEST_F(SegmentFollowTaperingTest, theLength_followsFromWidthAngleAndCentreLine)
{
    const struct {
        float angle;
        float center;
        double expected;
    } cases[] = {{45.0F, 0.0F, 1.0}, {45.0F, -1.0F, 2.0}, {-45.0F, 1.0F, 2.0}, {0.0005F, 0.0F, 5.0}};
    for (const auto& c : cases) {
        CSegment& segment = addPlainSegment();
        segment.setScalerX(COperandRef(new USP::CConstantOperation(1.0)));
        segment.setBoundingBox(USP::CElementExtent(1.0F, -1.0F, 1.0F, 0.0F));
        segment.addOwnParameter(floatParameter(Param::SEW_SEGMENT_LENGTH, 5.0F, 0.0F, 100.0F));
        setLink(segment, floatParameter(Param::SEW_SEGMENT_TAPERING_ANGLE, c.angle, -90.0F, 90.0F));
        setLink(segment, floatParameter(Param::SEW_SEGMENT_TAPERING_CENTER_LINE_POSITION, c.center, -1.0F, 1.0F));
        segment.updateTaperingLength();
        const PARI::CParameterRef length = segment.findOwnParameter(Param::SEW_SEGMENT_LENGTH);
        EXPECT_NEAR(length->getValue()->getDouble(), c.expected, 1e-5) << c.angle << " " << c.center;
        // The default layer is checked as well, so the new length replaces the basic value and is
        // not just a temporary one on top.
        EXPECT_NEAR(length->getValue(PARI::kLayerDefault, false)->getDouble(), c.expected, 1e-5);
    }
}

// The pattern uses ids of its own for angle and centre line, and they apply here because the
// segment has no such links. The scaler of 2 doubles the half width, so the length is 2 / tan 45°
// = 2.
TEST_F(SegmentFollowTaperingTest, withoutLinksOfItsOwn_theSegmentTakesThePatterns)
{
    CSegment& segment = addPlainSegment();
    segment.setScalerX(COperandRef(new USP::CConstantOperation(2.0)));
    segment.setBoundingBox(USP::CElementExtent(1.0F, -1.0F, 1.0F, 0.0F));
    segment.addOwnParameter(floatParameter(Param::SEW_SEGMENT_LENGTH, 5.0F, 0.0F, 100.0F));
    setLink(*pattern, floatParameter(Param::SEW_PATTERN_TAPERING_ANGLE, 45.0F, -90.0F, 90.0F));
    setLink(*pattern, floatParameter(Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION, 0.0F, -1.0F, 1.0F));
    segment.updateTaperingLength();
    EXPECT_NEAR(valueOf(segment.findOwnParameter(Param::SEW_SEGMENT_LENGTH)), 2.0, 1e-5);
}

// Overwrites the 10° in the segment's link and recomputes the length in the same call, without
// updateTaperingLength being called here. No centre-line link exists, and the result of 1 is the
// one that a centred line gives.
TEST_F(SegmentFollowTaperingTest, anAngleFromThePattern_isWrittenIntoTheSegmentsLink_andRecomputesTheLength)
{
    CSegment& segment = addPlainSegment();
    segment.setScalerX(COperandRef(new USP::CConstantOperation(1.0)));
    segment.setBoundingBox(USP::CElementExtent(1.0F, -1.0F, 1.0F, 0.0F));
    segment.addOwnParameter(floatParameter(Param::SEW_SEGMENT_LENGTH, 5.0F, 0.0F, 100.0F));
    setLink(segment, floatParameter(Param::SEW_SEGMENT_TAPERING_ANGLE, 10.0F, -90.0F, 90.0F));
    segment.updateTaperingAngle(45.0F);
    EXPECT_FLOAT_EQ(segment.findLinkParameter(Param::SEW_SEGMENT_TAPERING_ANGLE)->getValue()->getFloat(), 45.0F);
    EXPECT_NEAR(valueOf(segment.findOwnParameter(Param::SEW_SEGMENT_LENGTH)), 1.0, 1e-5);
}

// --- Direction, mirror and position ---

class SegmentFollowDirectionTest : public SegmentFollowingFixture {};

TEST_F(SegmentFollowDirectionTest, reverseStitchOrder_turnsTheRunRound)
{
    const struct {
        bool flag;
        std::vector<USP::CElementPoint> expected;
        std::vector<std::int32_t> order;
    } cases[] = {{false, {{-1.5F, 0.0F}, {-3.0F, 5.0F}, {-4.5F, 6.0F}}, {0, 1, 2}},
                 {true, {{1.5F, 0.0F}, {-5.5F, 6.0F}, {-5.0F, 5.0F}}, {0, 1, 2}}};
    for (const auto& c : cases) {
        CSegment& segment = addSegment({{2.0F, 0.0F}, {3.0F, 5.0F}, {4.0F, 6.0F}});
        std::vector<const AElement*> before;
        for (std::int32_t i = 0; i < 3; ++i) {
            // A value other than 0 is set on purpose, since the reversal has to clear it on each
            // action.
            segment.getChild(i)->setFfx(0.25F);
            before.push_back(segment.getChild(i));
        }
        segment.reverseStitchOrder(1.5, 7.0, 7.0, c.flag, false);
        ASSERT_EQ(segment.getChildCount(), 3);
        double sum = 0.0;
        for (std::int32_t i = 0; i < 3; ++i) {
            const AElement* action = segment.getChild(i);
            EXPECT_EQ(action, before[static_cast<std::size_t>(c.order[static_cast<std::size_t>(i)])]);
            EXPECT_FLOAT_EQ(action->getX(), c.expected[static_cast<std::size_t>(i)].x) << c.flag << " " << i;
            EXPECT_FLOAT_EQ(action->getY(), c.expected[static_cast<std::size_t>(i)].y) << c.flag << " " << i;
            EXPECT_FLOAT_EQ(action->getFfx(), 0.0F);
            sum += action->getX();
        }
        EXPECT_DOUBLE_EQ(sum, -9.0);
    }
}

// The first and last actions stay where they are and the ones between them are turned round. The
// steps other than the last add up to -0.5 - 4 - 3 - 2 = -9.5, so the last has to be -5.5 to reach
// -15. The first Y becomes 0 although the action had 1.
TEST_F(SegmentFollowDirectionTest, reverseStitchOrder_ofFiveActions_keepsTheMiddleInReverse_andMovesTheProperties)
{
    CSegment& segment = addSegment({{1.0F, 1.0F}, {2.0F, 2.0F}, {3.0F, 3.0F}, {4.0F, 4.0F}, {5.0F, 5.0F}});
    segment.getChild(0)->addOwnParameter(floatParameter(Param::SEW_BALANCE_X, 0.5F, -1.0F, 1.0F));
    segment.getChild(1)->addOwnParameter(floatParameter(Param::SEW_BALANCE_Y, 0.5F, -1.0F, 1.0F));
    // Keeps the addresses, so that moved objects can be told from objects whose values were merely
    // exchanged.
    std::vector<const AElement*> before;
    for (std::int32_t i = 0; i < 5; ++i) {
        before.push_back(segment.getChild(i));
    }
    segment.reverseStitchOrder(0.5, 0.0, 0.0, false, false);
    // c0, c3, c2, c1, c4 with the X steps negated; the last closes at -15.
    const std::vector<std::size_t> order{0, 3, 2, 1, 4};
    const std::vector<float> stepsX{-0.5F, -4.0F, -3.0F, -2.0F, 9.5F - 15.0F};
    const std::vector<float> stepsY{0.0F, 4.0F, 3.0F, 2.0F, 5.0F};
    for (std::int32_t i = 0; i < 5; ++i) {
        const AElement* action = segment.getChild(i);
        EXPECT_EQ(action, before[order[static_cast<std::size_t>(i)]]) << i;
        EXPECT_FLOAT_EQ(action->getX(), stepsX[static_cast<std::size_t>(i)]) << i;
        EXPECT_FLOAT_EQ(action->getY(), stepsY[static_cast<std::size_t>(i)]) << i;
    }
    // The first action's properties end on the last stitch, the second's one before.
    EXPECT_TRUE(segment.getChild(4)->hasOwnParameter(Param::SEW_BALANCE_X));
    // The second action itself now stands at index 3. The first action stays at index 0, so its
    // property had to be handed over to the last one.
    EXPECT_TRUE(segment.getChild(3)->hasOwnParameter(Param::SEW_BALANCE_Y));
    EXPECT_FALSE(segment.getChild(1)->hasOwnParameter(Param::SEW_BALANCE_Y));
}

// With a single action there is no order to turn round. The loose segment has enough actions but
// no pattern as its parent, and its steps stay as they were too.
TEST_F(SegmentFollowDirectionTest, reverseStitchOrder_ofOneAction_orWithoutPattern_changesNothing)
{
    CSegment& single = addSegment({{2.0F, 1.0F}});
    single.reverseStitchOrder(1.5, 0.0, 0.0, false, false);
    EXPECT_FLOAT_EQ(single.getChild(0)->getX(), 2.0F);
    CElementRef loose(factory.createSegment());
    loose->addChild(CElementRef(new USP::CAction(factory, 2.0F, 0.0F, 0)));
    loose->addChild(CElementRef(new USP::CAction(factory, 3.0F, 5.0F, 0)));
    static_cast<CSegment&>(*loose).reverseStitchOrder(1.5, 0.0, 0.0, true, false);
    EXPECT_FLOAT_EQ(loose->getChild(0)->getX(), 2.0F);
    EXPECT_FLOAT_EQ(loose->getChild(1)->getX(), 3.0F);
}

// Property and link have to change together, because a later reaction to the offset link copies
// its value into the property and would undo a change made to one side alone.
TEST_F(SegmentFollowDirectionTest, invertOffsetX_negatesTheOffsetAndItsLink)
{
    CSegment& segment = addPlainSegment();
    segment.addOwnParameter(floatParameter(Param::SEW_SEGMENT_OFFSET_X, 0.4F, -1.0F, 1.0F));
    setLink(segment, floatParameter(Param::SEW_OFFSET_X, 0.4F, -1.0F, 1.0F));
    segment.invertOffsetX();
    EXPECT_FLOAT_EQ(
        segment.findOwnParameter(Param::SEW_SEGMENT_OFFSET_X)->getValue(PARI::kLayerTemp, false)->getFloat(), -0.4F);
    EXPECT_FLOAT_EQ(segment.findLinkParameter(Param::SEW_OFFSET_X)->getValue(PARI::kLayerTemp, false)->getFloat(),
                    -0.4F);
    // Inverting twice leads back to 0.4, so the call can be used as a toggle.
    segment.invertOffsetX();
    EXPECT_FLOAT_EQ(segment.findLinkParameter(Param::SEW_OFFSET_X)->getValue()->getFloat(), 0.4F);
}

// The question is about the argument, not the segment asked: first answers true for second, and
// false for itself. A null argument is false in either state.
TEST_F(SegmentFollowDirectionTest, isCurrentSegment_answersForTheProcessorsSegment)
{
    CSegment& first = addPlainSegment();
    CSegment& second = addPlainSegment();
    EXPECT_FALSE(first.isCurrentSegment(nullptr));
    EXPECT_FALSE(first.isCurrentSegment(&second));
    // Until now the notifier reported no valid position, so even the right segment would have been
    // denied. The indices then name pattern 0 and segment 1, the second one added.
    notifier.positioned = true;
    notifier.position[0] = 0;
    notifier.position[1] = 1;
    EXPECT_FALSE(first.isCurrentSegment(nullptr));
    EXPECT_TRUE(first.isCurrentSegment(&second));
    EXPECT_FALSE(first.isCurrentSegment(&first));
    EXPECT_TRUE(second.isCurrentSegment(&second));
}

// The mirror is set at the combination, two levels above the segment, and counts only when the
// caller asks for inherited values.
TEST_F(SegmentFollowDirectionTest, getVerticalMirror_asksThePatternOnlyWhenInherited)
{
    CSegment& segment = addPlainSegment();
    EXPECT_FALSE(segment.getVerticalMirror(true));
    root->addOwnParameter(boolParameter(Param::SEW_COMBINATION_MIRROR_VERTICAL, true));
    EXPECT_TRUE(segment.getVerticalMirror(true));
    EXPECT_FALSE(segment.getVerticalMirror(false));
}

// No state link for the recording was set up here, unlike in the restart tests, and the finished
// state is still published as 1.0 with the observers informed.
TEST_F(SegmentFollowDirectionTest, notifyRecordingFinished_publishesTheFinishedState)
{
    CSegment& segment = addPlainSegment();
    segment.notifyRecordingFinished();
    const std::vector<SPublished> expected{
        {EReport::kState, Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED, 1.0, true, -1}};
    EXPECT_EQ(notifier.reports, expected);
}

}  // namespace
}  // namespace stitchmodeltest
