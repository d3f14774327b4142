// The pattern's link cycle: the parameters it links and creates, what unlinking leaves, and its reactions to the links it follows.
#include "PatternTreeDoubles.h"

#include "USPModel/CControlLink.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace stitchmodeltest {
namespace {

namespace Param = USP::Param;
using USP::CElementRef;
using USP::COperandRef;

// Builds a parameter that has an id and nothing else, for the case where a property exists but
// carries no value. The id is narrowed to 16 bits, so pass only ids that fit.
PARI::CParameterRef makeUnsetParameter(std::int32_t id)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id)));
}

// Reads one layer of a parameter as a long. Callers pass fallThrough as false when the value has
// to sit in the named layer itself, as when the default and the temporary layer are expected to
// differ. The default arguments answer the effective value.
std::int32_t longValue(const PARI::CParameterRef& parameter, PARI::EParamLayer layer = PARI::kLayerTemp,
                       bool fallThrough = true)
{
    const PARI::CVariant* value = parameter ? parameter->getValue(layer, fallThrough) : nullptr;
    // EXPECT_NE records the failure but does not leave the function, so the next line still has to
    // handle null. It answers -12345, a number no row here expects, so the caller's comparison
    // fails as well instead of crashing the run.
    EXPECT_NE(value, nullptr);
    return value != nullptr ? value->getLong() : -12345;
}

// The counterpart of longValue for a value already fetched, such as a limit or a single layer;
// null is reported and answered with -12345.0 in the same way.
double numberOf(const PARI::CVariant* value)
{
    EXPECT_NE(value, nullptr);
    return value != nullptr ? value->getDouble() : -12345.0;
}

// Gives the tests a small tree, a combination holding one pattern, and doubles that record what
// the tree reports and publishes. A test usually adds properties and segments, calls process(),
// then looks at the links or calls notify() on one of them to provoke a reaction. Properties must
// be in place before process(), because the links are made there.
class PatternProcessingTest : public ::testing::Test {
protected:
    void SetUp() override { rebuild(); }

    // A fresh combination with one pattern and no segments.
    void rebuild()
    {
        // The plain pointer is dropped before the tree that owns its target. The tree goes before
        // the recordings are cleared, so whatever the old elements report or publish while they
        // are released does not leak into the next row of a table test.
        patternElement = nullptr;
        root.reset();
        factory.errors.reports.clear();
        notifier.published.clear();
        notifier.noticed.clear();
        root = CElementRef(new USP::CCombination(factory));
        // Combination and pattern are both given the recording notifier, so the lists hold what is
        // published at either level; a test that cares about the source has to filter by id.
        root->setParameterNotifier(&notifier);
        auto* added = new USP::CPattern(factory);
        // The reference made here takes over the new pattern and the combination keeps it. The
        // plain pointer is only a typed view for the tests and is good for as long as the pattern
        // stays in the tree.
        root->addChild(CElementRef(added));
        added->setParameterNotifier(&notifier);
        patternElement = added;
    }

    // The cast is unchecked; it holds because rebuild() puts nothing but a CCombination into root.
    USP::CCombination& combination() { return static_cast<USP::CCombination&>(*root); }
    // Dereferences without a check, so it must not be called once a test has removed the pattern
    // and set the pointer to null.
    USP::CPattern& pattern() { return *patternElement; }
    // Appends a segment, so the order of calls is the order of the segments, which matters for
    // tapering. The pattern owns the segment; the returned reference ends with the next rebuild().
    CTestSegment& addSegment()
    {
        auto* segment = new CTestSegment(factory);
        pattern().addChild(CElementRef(segment));
        return *segment;
    }
    // Hangs a link on the combination, where the pattern finds it as an ancestor's link. The link
    // is returned so that a test can change the parameter and then call notify() on it, which is
    // how these tests play a change coming from above.
    COperandRef addRootLink(std::int32_t id, const PARI::CParameterRef& parameter, bool secondary = false)
    {
        const COperandRef link(new USP::CControlLink(parameter));
        if (secondary) {
            combination().addSecondaryLink(id, link);
        } else {
            combination().addLink(id, link);
        }
        return link;
    }
    // Has to run before process(), since the mode is looked up while the pattern links its repeat
    // control.
    void setCombinationMode()
    {
        addRootLink(Param::SEW_MODE_IS_COMBINATION, makeBoolParameter(Param::SEW_MODE_IS_COMBINATION, true));
    }
    // The pattern's link cycle, as processing runs it.
    bool process() { return pattern().checkConsistency(true); }
    // Keeps the order of the link list, so comparing the result with a vector checks order and
    // number as well as the ids.
    std::vector<std::int32_t> linkIds(bool secondary)
    {
        std::vector<std::int32_t> ids;
        const USP::CElementLinkList& links = secondary ? pattern().getSecondaryLinks() : pattern().getLinks();
        for (const USP::CElementLinkList::SLink& link : links.getLinks()) {
            ids.push_back(link.id);
        }
        return ids;
    }
    // The parameters published for an id, in order.
    std::vector<PARI::CParameterRef> publishedOf(std::int32_t id) const
    {
        // Hands out references to the recorded parameters themselves, so a test can read the
        // published value and compare it with the linked parameter, which may be a different
        // object.
        std::vector<PARI::CParameterRef> found;
        for (const PARI::CParameterRef& parameter : notifier.published) {
            if (parameter->getId() == id) {
                found.push_back(parameter);
            }
        }
        return found;
    }

    // Members are destroyed in reverse order of declaration. The factory and the notifier stand
    // before root so that they outlive the tree, whose elements were built with the one and given
    // a pointer to the other.
    CTreeFactory factory;
    CRecordingNotifier notifier;
    CElementRef root;
    // Not an owner; root keeps the pattern alive.
    USP::CPattern* patternElement{nullptr};
};

// The zoom stands in for choosing between segments when there is only one to choose from. Index 0
// of 1 gives 1.0 and index 1 of 1 gives 0.67. With two segments no zoom is made, and an upper
// limit of 3 over one segment brings a warning instead.
TEST_F(PatternProcessingTest, zoomX_isMadeOnlyForASiblingIndexOfUpperLimit1OverASingleSegment)
{
    const struct {
        bool sibling;
        std::int32_t value, upper, segments;
        bool made;
        float zoom;
        bool warned;
    } rows[] = {
        {false, 0, 0, 1, false, 0.0F, false}, {true, 1, 1, 1, true, 0.67F, false}, {true, 0, 1, 1, true, 1.0F, false},
        {true, 1, 1, 2, false, 0.0F, false},  {true, 0, 3, 1, false, 0.0F, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("sibling " + std::to_string(row.value) + " of " + std::to_string(row.upper) + ", segments " +
                     std::to_string(row.segments));
        // Each row starts from a new tree and empty reports; otherwise the warning count below
        // would add up over the rows.
        rebuild();
        for (std::int32_t i = 0; i < row.segments; ++i) {
            addSegment();
        }
        if (row.sibling) {
            pattern().addOwnParameter(makeLongParameter(Param::SEW_PATTERN_SIBLING_INDEX, row.value, 0, row.upper));
        }
        ASSERT_TRUE(process());
        // The sibling index itself is linked whenever the property exists, even in the rows that
        // make no zoom or end in a warning.
        EXPECT_EQ(static_cast<bool>(pattern().findLink(Param::SEW_PATTERN_SIBLING_INDEX)), row.sibling);
        const PARI::CParameterRef zoom = pattern().findLinkParameter(Param::SEW_ZOOM_X);
        ASSERT_EQ(static_cast<bool>(zoom), row.made);
        if (row.made) {
            EXPECT_FLOAT_EQ(zoom->getValue()->getFloat(), row.zoom);
            EXPECT_FLOAT_EQ(zoom->getMin()->getFloat(), 0.1F);
            EXPECT_FLOAT_EQ(zoom->getMax()->getFloat(), 10.0F);
            // The zoom lives in the link alone. If it were also stored as a property, it would be
            // found as the pattern's own value at the next processing.
            EXPECT_FALSE(pattern().hasOwnParameter(Param::SEW_ZOOM_X));
        }
        const std::vector<SReport> warnings = reportsOf(factory.errors, false, 16);
        ASSERT_EQ(warnings.size(), row.warned ? 1U : 0U);
        if (row.warned) {
            EXPECT_EQ(warnings[0].parameterId, Param::SEW_PATTERN_SIBLING_INDEX);
            // The whole text is compared, including the line break and the two blanks after "max >
            // 1", so any change to the wording shows up here.
            EXPECT_EQ(warnings[0].text,
                      pattern().describeForMessage() +
                          "\r\nmax > 1  but the pattern has only one segment and can not be selected by SEW_ZOOM_X");
        }
    }
}

// Three segments give the linked index the range 0 to 2. The substitute value 0 goes only into the
// linked parameter while the own property stays without a value, which is why the second
// processing meets the same state and warns again.
TEST_F(PatternProcessingTest, siblingIndexWithoutValue_warnsOncePerProcessing_andLinksAZeroOverTheSegments)
{
    for (std::int32_t i = 0; i < 3; ++i) {
        addSegment();
    }
    pattern().addOwnParameter(makeUnsetParameter(Param::SEW_PATTERN_SIBLING_INDEX));
    for (std::size_t processing = 1; processing <= 2; ++processing) {
        ASSERT_TRUE(process());
        const std::vector<SReport> warnings = reportsOf(factory.errors, false, 16);
        // The reports are not cleared between the two runs, so the expected number equals the
        // number of runs so far.
        ASSERT_EQ(warnings.size(), processing);
        EXPECT_EQ(warnings.back().parameterId, Param::SEW_PATTERN_SIBLING_INDEX);
        EXPECT_EQ(warnings.back().text,
                  pattern().describeForMessage() + "\r\n --> Parameter has no default value!!! Value = 0 will be set.");
    }
    const PARI::CParameterRef linked = pattern().findLinkParameter(Param::SEW_PATTERN_SIBLING_INDEX);
    EXPECT_EQ(longValue(linked), 0);
    EXPECT_EQ(linked->getMin()->getLong(), 0);
    EXPECT_EQ(linked->getMax()->getLong(), 2);
    EXPECT_TRUE(pattern().findOwnParameter(Param::SEW_PATTERN_SIBLING_INDEX)->isNull())
        << "the own property keeps having no value";
}

// Two of the three segments carry a counter amount, one in stitches and one in millimetres, and
// both kinds count. The third has only the segment change flag and adds nothing, so value and
// upper limit are both 2.
TEST_F(PatternProcessingTest, counterSequences_countTheCounterSegments_andRewindToTheirUpperLimit)
{
    pattern().addOwnParameter(makeBoolParameter(Param::SEW_STITCH_COUNTER_IS_ACTIVE, true));
    for (const std::int32_t amountId : {Param::SEW_STITCH_COUNTER_AMOUNT, Param::SEW_MM_COUNTER_AMOUNT}) {
        CTestSegment& segment = addSegment();
        segment.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, true));
        segment.addOwnParameter(makeLongParameter(amountId, 5, 1, 9999));
    }
    CTestSegment& plain = addSegment();
    plain.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, true));
    ASSERT_TRUE(process());

    EXPECT_TRUE(pattern().findLink(Param::SEW_STITCH_COUNTER_IS_ACTIVE));
    const PARI::CParameterRef sequences =
        pattern().findLinkParameter(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES);
    ASSERT_TRUE(sequences);
    // Asked without falling through, so the count has to be stored in the default layer itself.
    EXPECT_EQ(longValue(sequences, PARI::kLayerDefault, false), 2);
    EXPECT_EQ(sequences->getMin()->getLong(), 0);
    EXPECT_EQ(sequences->getMax()->getLong(), 2);

    // Plays a state in which all sequences have been used up. Rewinding with true leaves the 0 and
    // does not touch the segments; rewinding with false writes the upper limit 2 into the
    // temporary layer and rewinds the segments' counters too.
    sequences->setLong(0);
    EXPECT_TRUE(pattern().rewindElement(true));
    EXPECT_EQ(longValue(sequences), 0) << "kept";
    EXPECT_EQ(plain.countersRewound, 0);
    EXPECT_TRUE(pattern().rewindElement(false));
    EXPECT_EQ(longValue(sequences, PARI::kLayerTemp, false), 2);
    EXPECT_EQ(plain.countersRewound, 1);
}

// The reaction to the number of sequences left: in modes 2 and 6 it publishes whether the
// recording is finished, which is so once 0 are left. In modes 3 and 4 this link publishes
// nothing, even with 0 left.
TEST_F(PatternProcessingTest, counterSequencesChanged_publishTheRecordingStateInCounterModesOnly)
{
    const PARI::CParameterRef mode = makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 2, 0, 10);
    addRootLink(Param::SEW_LENGTH_CONTROL_MODE, mode);
    pattern().addOwnParameter(makeBoolParameter(Param::SEW_MM_COUNTER_IS_ACTIVE, true));
    CTestSegment& segment = addSegment();
    segment.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, true));
    segment.addOwnParameter(makeLongParameter(Param::SEW_MM_COUNTER_AMOUNT, 5, 1, 9999));
    ASSERT_TRUE(process());
    const COperandRef sequences = pattern().findLink(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES);
    ASSERT_TRUE(sequences);

    const struct {
        std::int32_t mode, left;
        bool published, finished;
    } rows[] = {{2, 0, true, true}, {6, 1, true, false}, {3, 0, false, false}, {4, 0, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE("mode " + std::to_string(row.mode) + ", left " + std::to_string(row.left));
        // The mode is changed without notifying its own link, so what is published below can only
        // come from the sequences link.
        mode->setLong(row.mode);
        sequences->getParameter()->setLong(row.left);
        notifier.published.clear();
        sequences->notify();
        const std::vector<PARI::CParameterRef> states = publishedOf(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED);
        ASSERT_EQ(states.size(), row.published ? 1U : 0U);
        if (row.published) {
            EXPECT_EQ(states[0]->getValue()->getBool(), row.finished);
        }
    }
}

// The first processing finds no speed in the tree and makes one whose value and upper limit are
// the largest 32-bit number, held by the link only. Once the combination owns a speed, the next
// processing must replace that link rather than keep the one it made.
TEST_F(PatternProcessingTest, maxSpeed_linksTheOneFoundUpwards_orAnUnlimitedOne)
{
    addSegment();
    ASSERT_TRUE(process());
    const PARI::CParameterRef made = pattern().findLinkParameter(Param::SEW_MAX_SPEED);
    ASSERT_TRUE(made);
    EXPECT_EQ(longValue(made), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(made->getMin()->getLong(), 50);
    EXPECT_EQ(made->getMax()->getLong(), std::numeric_limits<std::int32_t>::max());
    EXPECT_FALSE(pattern().hasOwnParameter(Param::SEW_MAX_SPEED));

    const PARI::CParameterRef inherited = addOwn(combination(), makeLongParameter(Param::SEW_MAX_SPEED, 800, 50, 1000));
    ASSERT_TRUE(process());
    // Compares the objects, not the values: the pattern has to share the combination's parameter,
    // so that a later change there is seen here.
    EXPECT_EQ(pattern().findLinkParameter(Param::SEW_MAX_SPEED).get(), inherited.get());
}

// With a count of 3 and a range of 0 to 9, combination mode forces the count to 1 in the user and
// temporary layers. The remainder made for it takes over the count's upper limit and keeps the
// former 3 as its default, while its current value is 1.
TEST_F(PatternProcessingTest, repeatControl_inCombinationMode_setsTheCountTo1_andMakesTheRemainder)
{
    setCombinationMode();
    addSegment();
    const PARI::CParameterRef count = addOwn(pattern(), makeLongParameter(Param::SEW_PATTERN_REPEAT_COUNT, 3, 0, 9));
    ASSERT_TRUE(process());

    // The layers are read one by one, because an effective value of 1 would not show whether both
    // had been written.
    EXPECT_EQ(longValue(count, PARI::kLayerUser, false), 1);
    EXPECT_EQ(longValue(count, PARI::kLayerTemp, false), 1);
    EXPECT_EQ(pattern().findLinkParameter(Param::SEW_PATTERN_REPEAT_COUNT).get(), count.get());
    const PARI::CParameterRef remainder = pattern().findSecondaryLinkParameter(Param::SEW_PATTERN_REPEAT_REMAINDER);
    ASSERT_TRUE(remainder);
    EXPECT_EQ(longValue(remainder, PARI::kLayerDefault, false), 3);
    EXPECT_EQ(longValue(remainder, PARI::kLayerTemp, false), 1);
    EXPECT_EQ(remainder->getMin()->getLong(), 0);
    EXPECT_EQ(remainder->getMax()->getLong(), 9);
    ASSERT_NE(pattern().getMyRepeatCondition(), nullptr);
    // Without a remainder property of its own, the pattern still repeats by the remainder; both
    // accessors must answer the same condition object.
    EXPECT_EQ(pattern().getMyRepeatCondition(), pattern().getRemainderRepeatCondition());
}

// The remainder moves by the same amount as the count: 3 to 5 with 2 left gives 2 + 2 = 4. It does
// not drop below 1 while the count allows that: 5 to 3 with 1 left would be -1 and becomes 1. The
// new count is the upper bound and wins, so a count of 0 leaves 0.
TEST_F(PatternProcessingTest, repeatCountChanged_movesTheRemainderWithinTheNewCount)
{
    const struct {
        std::int32_t previous, current, remainder, expected;
    } rows[] = {{3, 5, 2, 4}, {5, 3, 1, 1}, {3, 0, 2, 0}, {3, 4, 3, 4}, {3, 2, 2, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.previous) + " -> " + std::to_string(row.current) + " with " +
                     std::to_string(row.remainder) + " left");
        rebuild();
        addSegment();
        const PARI::CParameterRef count =
            addOwn(pattern(), makeLongParameter(Param::SEW_PATTERN_REPEAT_COUNT, row.previous, 0, 99));
        addOwn(pattern(), makeLongParameter(Param::SEW_PATTERN_REPEAT_REMAINDER, row.remainder, 0, 99));
        const PARI::CParameterRef pause =
            addOwn(pattern(), makeLongParameter(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END, 1, 0, 2));
        ASSERT_TRUE(process());
        // Processing publishes as well, so both lists are emptied to leave only the reaction to
        // the changed count.
        notifier.published.clear();
        notifier.noticed.clear();

        // The value is set first and the link notified afterwards, because the reaction reads the
        // new count from the parameter.
        count->setLong(row.current);
        pattern().findLink(Param::SEW_PATTERN_REPEAT_COUNT)->notify();
        const std::vector<PARI::CParameterRef> remainders = publishedOf(Param::SEW_PATTERN_REPEAT_REMAINDER);
        ASSERT_EQ(remainders.size(), 1U);
        EXPECT_EQ(longValue(remainders[0]), row.expected);
        // Comparing the whole list shows that exactly one notice is given, and for the remainder
        // only.
        EXPECT_EQ(notifier.noticed, std::vector<std::int32_t>{Param::SEW_PATTERN_REPEAT_REMAINDER});
        EXPECT_EQ(longValue(pause), 0) << "a pending pause at the end is cancelled";
    }
}

// Here the mode's own link is notified, not the sequences link. Mode 3 therefore publishes,
// although a change of the sequences stays silent in that mode. Mode 4 publishes nothing; modes 1,
// 3 and 7 count as finished, and 2, 5 and 6 as unfinished.
TEST_F(PatternProcessingTest, lengthControlMode_publishesWhetherTheRecordingIsFinished_exceptInManualMode)
{
    const PARI::CParameterRef mode = makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 0, 0, 10);
    const COperandRef modeLink = addRootLink(Param::SEW_LENGTH_CONTROL_MODE, mode);
    addSegment();
    ASSERT_TRUE(process());
    ASSERT_TRUE(pattern().findSecondaryLink(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED));
    ASSERT_EQ(publishedOf(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED).size(), 1U) << "processing publishes it";

    const struct {
        std::int32_t mode;
        bool published, finished;
    } rows[] = {{4, false, false}, {3, true, true}, {5, true, false}, {2, true, false},
                {6, true, false},  {1, true, true}, {7, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE("mode " + std::to_string(row.mode));
        mode->setLong(row.mode);
        // Cleared for each row, so that the silent mode 4 is seen as an empty list and the others
        // as exactly one entry.
        notifier.published.clear();
        modeLink->notify();
        const std::vector<PARI::CParameterRef> states = publishedOf(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED);
        ASSERT_EQ(states.size(), row.published ? 1U : 0U);
        if (row.published) {
            EXPECT_EQ(states[0]->getValue()->getBool(), row.finished);
        }
    }
}

// The length is changed in place to the nearest multiple of the step, or the next higher one with
// roundUp, and the remainder is the old length less the new one. 10 by 3 gives 9 and 1; 11 by 3
// gives 12 and -1. The answer is true where the length grew. A step of 0 or less changes nothing.
TEST_F(PatternProcessingTest, splitLength_makesAWholeNumberOfSteps)
{
    const struct {
        double length, step;
        bool roundUp;
        double expectedLength, remainder;
        bool answer;
    } rows[] = {
        {10.0, 3.0, false, 9.0, 1.0, false}, {11.0, 3.0, false, 12.0, -1.0, true}, {10.0, 3.0, true, 12.0, -2.0, true},
        {9.0, 3.0, false, 9.0, 0.0, false},  {10.0, 0.0, false, 10.0, 7.0, false}, {10.0, -1.0, true, 10.0, 7.0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.length) + " by " + std::to_string(row.step));
        double length = row.length;
        // A start value that no real split in the table produces, so the rows with an unusable
        // step can show that the remainder was left alone.
        double remainder = 7.0;
        EXPECT_EQ(USP::CPattern::splitLength(length, row.step, remainder, row.roundUp), row.answer);
        EXPECT_NEAR(length, row.expectedLength, 1e-9);
        EXPECT_NEAR(remainder, row.remainder, 1e-9);
    }
}

// Fills the pattern with properties that bring many linking steps into play, so that a step which
// fails to release its link shows up in the lists after unlinking.
TEST_F(PatternProcessingTest, unlinking_leavesOnlyTheLinksNoStepReleases_andStopsFollowingTheAncestors)
{
    const PARI::CParameterRef mode = makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 3, 0, 10);
    const COperandRef modeLink = addRootLink(Param::SEW_LENGTH_CONTROL_MODE, mode);
    addSegment();
    for (const PARI::CParameterRef& parameter :
         {makeBoolParameter(Param::SEW_MANUAL_IS_ACTIVE, true),
          makeBoolParameter(Param::SEW_STITCH_COUNTER_IS_ACTIVE, true),
          makeLongParameter(Param::SEW_PATTERN_REPEAT_COUNT, 3, 0, 9),
          makeBoolParameter(Param::SEW_TAPERING_IS_ACTIVE, true),
          makeLimitedParameter(Param::SEW_PATTERN_TAPERING_LENGTH, 10.0F, 0.0F, 100.0F),
          makeLongParameter(Param::SEW_PATTERN_SIBLING_INDEX, 0, 0, 1),
          makeLongParameter(Param::SEW_PATTERN_FAMILY, 2, 0, 9),
          makeLongParameter(Param::SEW_SKIP_STITCHES_COUNT, 1, 0, 9),
          makeBoolParameter(Param::SEW_PATTERN_MIRROR_HORIZONTAL, false),
          makeTextParameter(Param::VXK_NEEDLE_RECOMMENDATION, "80")}) {
        pattern().addOwnParameter(parameter);
    }
    ASSERT_TRUE(process());
    // Run after process() so that the links of both stages are present before they are checked and
    // released.
    ASSERT_TRUE(pattern().postProcess());
    for (const std::int32_t id : {Param::SEW_MANUAL_IS_ACTIVE, Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES,
                                  Param::SEW_PATTERN_REPEAT_COUNT, Param::SEW_PATTERN_TAPERING_ANGLE,
                                  Param::SEW_PATTERN_TAPERING_LENGTH, Param::SEW_ZOOM_X, Param::SEW_SKIP_STITCHES_COUNT,
                                  Param::SEW_FUNCTION_CHAIN_IS_ACTIVE, Param::SEW_MAX_SPEED}) {
        EXPECT_TRUE(pattern().findLink(id)) << id;
    }
    for (const std::int32_t id : {Param::SEW_PATTERN_FAMILY, Param::SEW_PATTERN_REPEAT_REMAINDER,
                                  Param::VXK_NEEDLE_RECOMMENDATION, Param::SEW_PATTERN_NUMBER}) {
        EXPECT_TRUE(pattern().findSecondaryLink(id)) << id;
    }

    EXPECT_TRUE(pattern().unlinkAll());
    // The links on own properties go with the remaining parameters' release;
    // the zoom made for the sibling index stays until it is made again.
    EXPECT_EQ(linkIds(false), std::vector<std::int32_t>{Param::SEW_ZOOM_X});
    EXPECT_TRUE(linkIds(true).empty());
    EXPECT_EQ(pattern().getMyRepeatCondition(), nullptr);
    EXPECT_EQ(pattern().getRemainderRepeatCondition(), nullptr);
    // Emptied after unlinking, so that only a reaction to the next line could fill the list again.
    notifier.published.clear();
    // The link belongs to the combination and survives the pattern's unlinking, so it can still be
    // fired.
    modeLink->notify();
    EXPECT_TRUE(notifier.published.empty()) << "the mode is not followed any more";
}

// The combination's link outlives the pattern that followed it. If the pattern did not sign off
// when it goes, notifying the link would call into an element that no longer exists.
TEST_F(PatternProcessingTest, aPatternThatGoes_isNotCalledByTheAncestorLinksItFollowed)
{
    const PARI::CParameterRef mode = makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 3, 0, 10);
    const COperandRef modeLink = addRootLink(Param::SEW_LENGTH_CONTROL_MODE, mode);
    addSegment();
    ASSERT_TRUE(process());
    ASSERT_TRUE(combination().removeChild(patternElement));
    // The combination has let go of the pattern, so the plain pointer may no longer point to a
    // living object.
    patternElement = nullptr;
    notifier.published.clear();
    modeLink->notify();
    EXPECT_TRUE(notifier.published.empty());
}

// With a combination number of 7 the pattern's number takes that value and the combination gets no
// pattern number. Without one, the pattern's number exists but is empty, and a pattern number
// property appears on the combination as well.
TEST_F(PatternProcessingTest, stateProperties_numberTheTypeAndTheDefaultsOfThePattern)
{
    for (const bool numbered : {true, false}) {
        SCOPED_TRACE(numbered ? "combination numbered" : "combination without number");
        rebuild();
        addSegment();
        if (numbered) {
            combination().addOwnParameter(makeLongParameter(Param::SEW_COMBINATION_NUMBER, 7, 0, 9999));
        }
        ASSERT_TRUE(process());
        const PARI::CParameterRef number = pattern().findOwnParameter(Param::SEW_PATTERN_NUMBER);
        ASSERT_TRUE(number);
        EXPECT_EQ(pattern().findSecondaryLinkParameter(Param::SEW_PATTERN_NUMBER).get(), number.get());
        if (numbered) {
            EXPECT_EQ(longValue(number), 7);
            EXPECT_FALSE(combination().hasOwnParameter(Param::SEW_PATTERN_NUMBER));
        } else {
            EXPECT_TRUE(number->isNull());
            EXPECT_TRUE(combination().hasOwnParameter(Param::SEW_PATTERN_NUMBER));
        }
        const PARI::CParameterRef penetration = pattern().findLinkParameter(Param::SEW_PATTERN_SHOW_PENETRATION_POINT);
        ASSERT_TRUE(penetration);
        EXPECT_TRUE(penetration->getValue()->getBool());
        // Some defaults exist only in their links, such as this one and the tie-up strategy, while
        // the permission for combination mode becomes an own property. The checks keep the two
        // kinds apart.
        EXPECT_FALSE(pattern().hasOwnParameter(Param::SEW_PATTERN_SHOW_PENETRATION_POINT));
        EXPECT_TRUE(
            pattern().findOwnParameter(Param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE)->getValue()->getBool());
        EXPECT_EQ(longValue(pattern().findSecondaryLinkParameter(Param::SEW_PATTERN_TIE_UP_STRATEGY)), 1);
        EXPECT_FALSE(pattern().hasOwnParameter(Param::SEW_PATTERN_TIE_UP_STRATEGY));
        const PARI::CParameterRef securing = pattern().findLinkParameter(Param::SEW_INSERT_SECURING_STITCHES);
        ASSERT_TRUE(securing);
        EXPECT_FALSE(securing->getValue()->getBool());
        EXPECT_EQ(longValue(pattern().findSecondaryLinkParameter(Param::SEW_SHOW_LENGTH_TYPE)), 0);
    }
}

// The measured length is rounded to hundredths before it is scaled: 4.123 becomes 4.12 and, times
// 2.0, 8.24. Rounding after scaling would give 8.25 and miss the tolerance.
TEST_F(PatternProcessingTest, overallLengthAndWidth_areMeasuredAndScaledUnlessTheyAreOwn)
{
    CTestSegment& segment = addSegment();
    segment.addOwnParameter(makeLimitedParameter(Param::SEW_SEGMENT_SCALE_Y, 2.0F, 0.0F, 10.0F));
    segment.addOwnParameter(makeLimitedParameter(Param::SEW_SEGMENT_SCALE_X, 0.5F, 0.0F, 10.0F));
    segment.setBoundingBox(USP::CElementExtent(4.123F, 0.0F, 3.0F, 0.0F));
    segment.setRangeX(-1.0F, 2.004F);
    // The pattern measures its box from the segments' extents.
    ASSERT_TRUE(process());
    const PARI::CParameterRef length = pattern().findLinkParameter(Param::SEW_PATTERN_OVERALL_LENGTH);
    const PARI::CParameterRef width = pattern().findLinkParameter(Param::SEW_PATTERN_OVERALL_WIDTH);
    ASSERT_TRUE(length && width);
    EXPECT_NEAR(length->getValue()->getFloat(), 4.12 * 2.0, 1e-5);
    EXPECT_NEAR(width->getValue()->getFloat(), 3.0 * 0.5, 1e-5);

    // A length the pattern owns takes precedence: the second processing has to link this very
    // object in place of the measured one.
    const PARI::CParameterRef own =
        addOwn(pattern(), makeLimitedParameter(Param::SEW_PATTERN_OVERALL_LENGTH, 9.0F, 0.0F, 99.0F));
    ASSERT_TRUE(process());
    EXPECT_EQ(pattern().findLinkParameter(Param::SEW_PATTERN_OVERALL_LENGTH).get(), own.get());
}

// With machine mode 0 the limit is 1 if some segment has a style other than 1 or none at all;
// otherwise the property is removed. With machine mode 2 the same condition decides between 3 and
// 1. When the pattern suppresses triple stitch, the limit of 9 stays as it was.
TEST_F(PatternProcessingTest, tripleStitch_limitsTheOwnPropertyByTheSegmentsStyles_orRemovesIt)
{
    // Marks a segment that gets no style property, which counts differently from one with style 1:
    // under machine mode 0, style 1 alone removes the property, but style 1 beside a segment
    // without a style gives a limit of 1.
    constexpr std::int32_t kNoStyle = -1;
    const struct {
        std::int32_t machineMode;
        std::vector<std::int32_t> styles;
        bool suppressed;
        std::int32_t upper;  // 0: removed
    } rows[] = {
        {0, {2}, false, 1},           {0, {1}, false, 0},    {0, {}, false, 0},
        {0, {1, kNoStyle}, false, 1}, {2, {2, 1}, false, 3}, {2, {kNoStyle, 1}, false, 3},
        {2, {1}, false, 1},           {2, {}, false, 1},     {0, {2}, true, 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("machine mode " + std::to_string(row.machineMode) + ", " + std::to_string(row.styles.size()) +
                     " segments" + (row.suppressed ? ", suppressed" : ""));
        rebuild();
        // The machine mode is taken from the shared table of current values rather than from the
        // tree, so it has to be stored before processing, and anew for each row.
        PARI::CCurrentValueTable::getInstance().store(
            makeLongParameter(Param::SEW_TRIPLE_STITCH_MODE, row.machineMode, 0, 9));
        for (const std::int32_t style : row.styles) {
            CTestSegment& segment = addSegment();
            if (style != kNoStyle) {
                segment.addOwnParameter(makeLongParameter(Param::SEW_ELONGATION_STYLE, style, 0, 9));
            }
        }
        if (row.styles.empty()) {
            // A pattern checks that it has a segment; the one it has does not count here.
            addSegment().addOwnParameter(makeBoolParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH, true));
        }
        if (row.suppressed) {
            pattern().addOwnParameter(makeBoolParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH, true));
        }
        const PARI::CParameterRef triple =
            addOwn(pattern(), makeLongParameter(Param::SEW_PATTERN_TRIPLE_STITCH, 1, 0, 9));
        ASSERT_TRUE(process());
        // The removed property has no place in the pattern to check, so the row ends here; the
        // local reference would still show the old object.
        if (row.upper == 0) {
            EXPECT_FALSE(pattern().hasOwnParameter(Param::SEW_PATTERN_TRIPLE_STITCH));
            continue;
        }
        EXPECT_EQ(triple->getMax()->getLong(), row.upper);
        const bool linkedAsTripleStitch = !row.suppressed;
        if (linkedAsTripleStitch) {
            EXPECT_EQ(pattern().findLinkParameter(Param::SEW_PATTERN_TRIPLE_STITCH).get(), triple.get());
        }
    }
    // The table is a singleton that outlives the fixture, so the stored machine mode is released
    // to keep it from affecting later tests.
    PARI::CCurrentValueTable::getInstance().releaseAll();
}

// One step is the intro's movement times its scale. 7.0 over steps of 2.0 is 3.5 steps, rounded to
// 4, so 8.0; 9.5 over 4.0 * 0.5 is 4.75, rounded to 5, so 10.0. The lower limit is three steps,
// here 6.0. Without movement there is no step: the length stays 20.0 and the limit is 0.
TEST_F(PatternProcessingTest, taperingLength_isAWholeNumberOfIntroSteps_atLeastThree)
{
    const struct {
        float length, movementY, scaleY;
        float expected, lower;
    } rows[] = {{7.0F, 2.0F, 1.0F, 8.0F, 6.0F},
                {5.0F, 2.0F, 1.0F, 6.0F, 6.0F},
                {9.5F, 4.0F, 0.5F, 10.0F, 6.0F},
                {6.9F, 2.0F, 1.0F, 6.0F, 6.0F},
                {20.0F, 0.0F, 1.0F, 20.0F, 0.0F}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.length) + " over steps of " + std::to_string(row.movementY));
        rebuild();
        CTestSegment& intro = addSegment();
        intro.setMovement({0.0F, row.movementY});
        intro.addOwnParameter(makeLimitedParameter(Param::SEW_SEGMENT_SCALE_Y, row.scaleY, 0.0F, 10.0F));
        pattern().addOwnParameter(makeBoolParameter(Param::SEW_TAPERING_IS_ACTIVE, true));
        const PARI::CParameterRef length =
            addOwn(pattern(), makeLimitedParameter(Param::SEW_PATTERN_TAPERING_LENGTH, row.length, 0.0F, 100.0F));
        ASSERT_TRUE(process());
        // The adjusted length has to be in the default layer itself, hence no falling through.
        EXPECT_NEAR(numberOf(length->getValue(PARI::kLayerDefault, false)), row.expected, 1e-4);
        EXPECT_NEAR(numberOf(length->getMin()), row.lower, 1e-4);
        EXPECT_EQ(pattern().findLinkParameter(Param::SEW_PATTERN_TAPERING_LENGTH).get(), length.get());
        for (const std::int32_t id :
             {Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION, Param::SEW_PATTERN_TAPERING_ANGLE}) {
            EXPECT_TRUE(pattern().findLink(id)) << id;
        }
    }
}

// Calls the linking step by itself, so the properties it would link are missing. Centre line and
// angle then get links without a parameter, while the length gets no link, and everything that
// uses them has to cope with both.
TEST_F(PatternProcessingTest, taperingStep_withoutItsProperties_stillLinksCentreLineAndAngle_butNoLength)
{
    addSegment();
    pattern().addOwnParameter(makeBoolParameter(Param::SEW_TAPERING_IS_ACTIVE, true));
    // The step alone: the pattern's check would have added the properties.
    ASSERT_TRUE(pattern().linkTapering());
    EXPECT_TRUE(pattern().findLink(Param::SEW_TAPERING_IS_ACTIVE));
    EXPECT_FALSE(pattern().findLink(Param::SEW_PATTERN_TAPERING_LENGTH));
    for (const std::int32_t id :
         {Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION, Param::SEW_PATTERN_TAPERING_ANGLE}) {
        const COperandRef link = pattern().findLink(id);
        ASSERT_TRUE(link) << id;
        EXPECT_FALSE(link->getParameter()) << "made without the property";
    }
    double value = 0.0;
    // A link without a parameter answers false instead of giving a value, which callers must check
    // before using the number.
    EXPECT_FALSE(pattern().findLink(Param::SEW_PATTERN_TAPERING_ANGLE)->getValue(value));
    // Both reactions are called directly, as there is no length link that could be notified. They
    // have to return without publishing anything.
    pattern().onControlLinkChanged(Param::SEW_PATTERN_TAPERING_ANGLE);
    pattern().onControlLinkChanged(Param::SEW_PATTERN_TAPERING_LENGTH);
    EXPECT_TRUE(notifier.published.empty());
}

// A processed pattern with tapering switched on, ready for its links to be notified. The base
// set-up must run first, because it builds the pattern that the segments are added to.
class PatternTaperingTest : public PatternProcessingTest {
protected:
    // Intro, main and finish; the intro and the main segment have a length
    // link, the intro an extent of 2.0.
    void SetUp() override
    {
        PatternProcessingTest::SetUp();
        for (std::int32_t i = 0; i < 3; ++i) {
            segments.push_back(&addSegment());
        }
        introLength = linkSegmentLength(*segments[0], 3.0F);
        segments[0]->scaledExtentY = 2.0;
        mainLength = linkSegmentLength(*segments[1], 5.0F);
        segments[1]->scaledExtentY = 2.346;
        pattern().addOwnParameter(makeBoolParameter(Param::SEW_TAPERING_IS_ACTIVE, true));
        taperingLength =
            addOwn(pattern(), makeLimitedParameter(Param::SEW_PATTERN_TAPERING_LENGTH, 20.0F, 0.0F, 100.0F));
        ASSERT_TRUE(process());
        // Each segment goes through its own link cycle here, in addition to the pattern's, so the
        // tests start from segments that are linked too.
        for (CTestSegment* segment : segments) {
            ASSERT_TRUE(segment->checkConsistency(true));
        }
        // Drops what the set-up published, so the tests count only their own reactions.
        notifier.published.clear();
    }
    // Property and link share one parameter object. A length written through the link is therefore
    // visible in the returned reference, which is how the tests read the result.
    static PARI::CParameterRef linkSegmentLength(CTestSegment& segment, float length)
    {
        const PARI::CParameterRef parameter =
            addOwn(segment, makeLimitedParameter(Param::SEW_SEGMENT_LENGTH, length, 0.0F, 1000.0F));
        segment.addLink(Param::SEW_SEGMENT_LENGTH, COperandRef(new USP::CControlLink(parameter)));
        return parameter;
    }

    // Plain pointers in the order intro, main, finish; the pattern owns the segments.
    std::vector<CTestSegment*> segments;
    PARI::CParameterRef introLength;
    PARI::CParameterRef mainLength;
    PARI::CParameterRef taperingLength;
};

// Intro and finish are each taken as the intro's extent of 2.0, so a total of 20 leaves 20 - 4 =
// 16 for the main segment. A total of 3 would leave -1; the main segment then keeps its own
// extent, 2.346 rounded to 2.35.
TEST_F(PatternTaperingTest, theTaperingLength_leavesTheMainSegmentWhatIntroAndFinishDoNotTake)
{
    // The check gave the main segment a millimetre amount: its link takes
    // the place of the segment length.
    const PARI::CParameterRef amount = segments[1]->findOwnParameter(Param::SEW_MM_COUNTER_AMOUNT);
    ASSERT_TRUE(amount);
    // The link decides where the result goes. With it the amount is written and published, and the
    // segment length has to keep its 5.0.
    segments[1]->addLink(Param::SEW_MM_COUNTER_AMOUNT, COperandRef(new USP::CControlLink(amount)));
    const struct {
        float total;
        double main;
    } rows[] = {{20.0F, 16.0}, {3.0F, 2.35}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.total);
        taperingLength->setFloat(row.total);
        notifier.published.clear();
        pattern().findLink(Param::SEW_PATTERN_TAPERING_LENGTH)->notify();
        const std::vector<PARI::CParameterRef> amounts = publishedOf(Param::SEW_MM_COUNTER_AMOUNT);
        ASSERT_EQ(amounts.size(), 1U);
        EXPECT_NEAR(amounts[0]->getValue()->getFloat(), row.main, 1e-5);
        EXPECT_NEAR(amount->getValue()->getFloat(), row.main, 1e-5);
        EXPECT_TRUE(publishedOf(Param::SEW_SEGMENT_LENGTH).empty());
        EXPECT_FLOAT_EQ(mainLength->getValue()->getFloat(), 5.0F);
    }
}

// Goes the other way, from the segments to the pattern's total. No millimetre amount is linked in
// this test, so the result for the main segment, 16 - 2.25 = 13.75, lands in its segment length.
TEST_F(PatternTaperingTest, fromTheSegments_theTaperingLengthIsTheirSum_andTheMainLengthKeepsAStepLess)
{
    pattern().updateTaperingFromSegments(false);
    const std::vector<PARI::CParameterRef> totals = publishedOf(Param::SEW_PATTERN_TAPERING_LENGTH);
    ASSERT_EQ(totals.size(), 1U);
    EXPECT_NEAR(totals[0]->getValue()->getFloat(), 20.0, 1e-5);
    // 20 - 4 of the intro = 16, less the main extent 2.35 but for 0.1; the
    // main segment has no millimetre amount link.
    EXPECT_NEAR(mainLength->getValue()->getFloat(), 16.0 - (2.35 - 0.1), 1e-4);
}

// All three segments get the centre line, but the angle goes only to intro and finish, with the
// sign turned for the finish: 30 and -30.
TEST_F(PatternTaperingTest, centreLineAndAngle_reachTheSegments_theFinishMirrored)
{
    addOwn(pattern(), makeLimitedParameter(Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION, 1.5F, -9.0F, 9.0F));
    const PARI::CParameterRef angle =
        addOwn(pattern(), makeLimitedParameter(Param::SEW_PATTERN_TAPERING_ANGLE, 30.0F, -90.0F, 90.0F));
    // Processed again because the two properties were added after the set-up had linked the
    // pattern; the links have to take up these parameters.
    ASSERT_TRUE(process());
    ASSERT_TRUE(pattern().postProcess());
    for (CTestSegment* segment : segments) {
        // The doubles collect each call, so a list of one entry also shows that the value was
        // handed over just once.
        EXPECT_EQ(segment->centerLines, std::vector<float>{1.5F});
    }
    EXPECT_EQ(segments[0]->angles, std::vector<float>{30.0F});
    EXPECT_TRUE(segments[1]->angles.empty());
    EXPECT_EQ(segments[2]->angles, std::vector<float>{-30.0F});

    // The finish is the third segment, not the last one: after -10 is set, the third gets 10 and
    // the fourth gets -10 unmirrored. The fourth was added after processing, so its list holds
    // this one value only.
    CTestSegment& fourth = addSegment();
    angle->setFloat(-10.0F);
    pattern().findLink(Param::SEW_PATTERN_TAPERING_ANGLE)->notify();
    EXPECT_EQ(segments[2]->angles.back(), 10.0F);
    EXPECT_EQ(fourth.angles, std::vector<float>{-10.0F});
}

// A restart rewinds the segments' counters and announces the function chain as off. The
// announcement is made with a separate parameter, so the linked one keeps its true.
TEST_F(PatternProcessingTest, restart_rewindsTheSegments_andSwitchesTheFunctionChainOff)
{
    CTestSegment& segment = addSegment();
    ASSERT_TRUE(process());
    ASSERT_TRUE(pattern().postProcess());
    const PARI::CParameterRef chain = pattern().findLinkParameter(Param::SEW_FUNCTION_CHAIN_IS_ACTIVE);
    ASSERT_TRUE(chain);
    // Set to true first, so that the published false can be told from a value that was never on.
    chain->setBool(true);
    notifier.published.clear();

    EXPECT_TRUE(pattern().prepareRestart());
    EXPECT_EQ(segment.countersRewound, 1);
    const std::vector<PARI::CParameterRef> published = publishedOf(Param::SEW_FUNCTION_CHAIN_IS_ACTIVE);
    ASSERT_EQ(published.size(), 1U);
    EXPECT_FALSE(published[0]->getValue()->getBool());
    EXPECT_TRUE(chain->getValue()->getBool()) << "only the copy is switched off";
}

}  // namespace
}  // namespace stitchmodeltest
