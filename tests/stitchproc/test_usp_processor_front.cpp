// The processor front: titles, the position line, sections, counts, the presser-foot recommendation and the pattern queries over the processor core's combination.
#include "CProcessorFixture.h"

#include "USP/CUsp2003Processor.h"
#include "USP/IProcessorStatusObserver.h"
#include "USPModel/AAdvancedElement.h"
#include "USPModel/AElement.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CParameter.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace Param = USP::Param;
using stitchproctest::addLink;
using stitchproctest::boolParameter;
using stitchproctest::floatParameter;
using stitchproctest::longParameter;
using stitchproctest::textParameter;
using USP::CElementRef;

// Counts rewind notices from the processor core, so a test can tell a request refused by the front
// from one that reached the core. The result pointer is ignored, so a notice counts whatever its
// outcome.
class CRewindCounter : public USP::IProcessorStatusObserver {
public:
    void onRewound(const bool* /*ok*/) override { ++rewinds; }
    std::int32_t rewinds{0};
};

// The cast to a reference throws std::bad_cast when the element is not an AAdvancedElement, so a
// wrong element fails the test instead of silently staying untitled.
void setTitle(USP::AElement* element, const std::string& title)
{
    dynamic_cast<USP::AAdvancedElement&>(*element).setTitle(title);
}

// The front is bound to the processor inherited from the base fixture. Base members are built
// before this class's own and destroyed after them, so the front never outlives the processor it
// refers to.
class UspProcessorFrontTest : public stitchproctest::CProcessorFixture {
protected:
    // Entry i of the list goes to child i of the root. A negative entry adds no parameter, which
    // gives a pattern with no type at all: {10, 31, 35, 31, 32, -1} leaves pattern 5 untyped.
    void setPatternTypes(const CElementRef& root, const std::vector<std::int32_t>& types)
    {
        for (std::size_t index = 0; index < types.size(); ++index) {
            if (types[index] >= 0) {
                root->getChild(static_cast<std::int32_t>(index))
                    ->addOwnParameter(longParameter(Param::SEW_PATTERN_TYPE, types[index]));
            }
        }
    }

    USP::CUsp2003Processor front{processor};
};

// No answer here may be read from the return value alone. The combination title returns false yet
// writes its text, while the presser-foot query returns true and writes nothing.
TEST_F(UspProcessorFrontTest, withoutACombinationTheAnswersAreNeutral)
{
    std::string text = "kept";
    EXPECT_FALSE(front.getCombinationTitle(text));
    EXPECT_EQ(text, "no combination loaded....");
    text = "kept";
    front.describePosition(text, 0, 0, 0);
    front.getCurrentPatternTitle(text);
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(front.getPresserFootRecommendation(text));
    EXPECT_EQ(text, "kept");
    std::int32_t index = 2;
    EXPECT_FALSE(front.findSectionStart(index));
    EXPECT_FALSE(front.findSectionEnd(index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(front.getPropertyAt(0, 0, 0, Param::SEW_PATTERN_TYPE).isNull());
    EXPECT_FALSE(front.isTripleStitch(false));
    EXPECT_FALSE(front.hasSidewayMotionRotationOrDistortion(false));
    // Starting from zero shows that the counts are really written: -1 is the answer for "unknown",
    // not a value left over from the caller.
    std::int32_t counts[3] = {0, 0, 0};
    front.getElementCounts(counts[0], counts[1], counts[2]);
    EXPECT_EQ((std::vector<std::int32_t>{counts[0], counts[1], counts[2]}), (std::vector<std::int32_t>{-1, -1, -1}));
    PARI::CRwParamSet parameters;
    EXPECT_FALSE(front.collectLinkedParameters(&parameters));
    EXPECT_FALSE(front.collectLinkedParameters(nullptr));
}

// Both patterns have one segment of three actions, but titles are set only in pattern 0, so
// pattern 1 shows what stands in for a missing title.
TEST_F(UspProcessorFrontTest, thePositionLineNamesEachLevelThatExists)
{
    const CElementRef root = makeCombination(2, {3});
    setTitle(root.get(), "C1");
    setTitle(root->getChild(0), "P1");
    setTitle(root->getChild(0)->getChild(0), "S1");
    take(root, false);
    struct SCase {
        std::int32_t pattern, segment, action;
        std::string text;
    };
    // The line stops at the first level that does not exist, even if deeper indices would be
    // valid: segment 4 of pattern 0 is missing, so action 0 is not mentioned either. Indices are
    // padded to four characters and followed by the count of that level. An action of -1 ends the
    // line after the segment, and untitled elements appear as "(pattern)" and "(segment)".
    const std::vector<SCase> cases{
        {0, 0, 0, "title: C: C1  P: idx=   0/2  P1  S: idx=   0/1  S1  A: idx=   0/3  "},
        {1, 0, -1, "title: C: C1  P: idx=   1/2  (pattern)  S: idx=   0/1  (segment)"},
        {0, 4, 0, "title: C: C1  P: idx=   0/2  P1"},
        {7, 0, 0, "title: C: C1"},
    };
    for (const SCase& item : cases) {
        std::string text;
        front.describePosition(text, item.pattern, item.segment, item.action);
        EXPECT_EQ(text, item.text);
    }
    std::string title;
    EXPECT_TRUE(front.getCombinationTitle(title));
    EXPECT_EQ(title, "C1");
    // The current titles take no address but follow the walk, so it must first stand on the titled
    // pattern and segment. Neither this nor the position line needs a processed combination.
    ASSERT_TRUE(processor.moveTo(0, 0, 1));
    front.getCurrentPatternTitle(title);
    EXPECT_EQ(title, "P1");
    front.getCurrentSegmentTitle(title);
    EXPECT_EQ(title, "S1");
}

// The type 35 pattern at index 2 belongs to neither neighbour: the sections are 0 to 1 and 3 to 5.
// The return value tells whether such a boundary was found, and the index is written even on some
// false answers.
TEST_F(UspProcessorFrontTest, sectionsEndAtThePatternsOfType35)
{
    const CElementRef root = makeCombination(6, {1});
    setPatternTypes(root, {10, 31, 35, 31, 32, -1});
    take(root, true);
    struct SCase {
        bool start;
        std::int32_t from;
        bool answer;
        std::int32_t to;
    };
    // A start is the pattern after the nearest boundary at or before the index, so both 2 and 4
    // give 3; with no boundary it is false and 0. An end is the pattern before the nearest
    // boundary at or after the index, so 0 and 2 give 1; with none it is false and the last
    // pattern, 5. A negative index acts like the first pattern, while 6, past the last one, comes
    // back unchanged.
    const std::vector<SCase> cases{
        {true, 2, true, 3},  {true, 4, true, 3},   {true, 1, false, 0},  {true, -3, false, 0}, {false, 2, true, 1},
        {false, 0, true, 1}, {false, 3, false, 5}, {false, -1, true, 1}, {false, 6, false, 6},
    };
    for (const SCase& item : cases) {
        // The index is both input and output, so each case works on a copy and the table keeps the
        // starting value for the failure message.
        std::int32_t index = item.from;
        const bool answer = item.start ? front.findSectionStart(index) : front.findSectionEnd(index);
        EXPECT_EQ(answer, item.answer) << (item.start ? "start from " : "end from ") << item.from;
        EXPECT_EQ(index, item.to) << (item.start ? "start from " : "end from ") << item.from;
    }
}

TEST_F(UspProcessorFrontTest, theCountsAddTheClosingCommandInCombinationMode)
{
    for (const bool combinationMode : {false, true}) {
        // A fresh combination in each pass returns the processor to the unprocessed state, which
        // the -1 check below depends on.
        take(makeCombination(2, {4}), false);
        std::int32_t patterns = 0;
        std::int32_t segments = 0;
        std::int32_t actions = 0;
        front.getElementCounts(patterns, segments, actions);
        EXPECT_EQ(patterns, -1) << "not processed";
        ASSERT_TRUE(processQuietly());
        // Processed outside combination mode and switched afterwards: the
        // combination element has no coordinate extrema of its own yet, which
        // processing in combination mode asks for.
        ASSERT_TRUE(processor.setControlLinkValue(boolParameter(Param::SEW_MODE_IS_COMBINATION, combinationMode), false,
                                                  false, false, 2));
        ASSERT_TRUE(processor.moveTo(1, 0, 2));
        front.getElementCounts(patterns, segments, actions);
        // The action count belongs to the segment the walk stands on. Its four actions become five
        // in combination mode, while the pattern and segment counts stay the same.
        EXPECT_EQ((std::vector<std::int32_t>{patterns, segments, actions}),
                  (std::vector<std::int32_t>{2, 1, combinationMode ? 5 : 4}));
        // With the walk on the pattern alone there is no current segment whose actions could be
        // counted, so that count is -1; the pattern still knows its one segment.
        ASSERT_TRUE(processor.moveTo(1, -1, -1));
        front.getElementCounts(patterns, segments, actions);
        EXPECT_EQ((std::vector<std::int32_t>{patterns, segments, actions}), (std::vector<std::int32_t>{2, 1, -1}));
    }
}

TEST_F(UspProcessorFrontTest, thePresserFootIsRecommendedOnlyWhenThePatternsAgree)
{
    struct SCase {
        std::vector<std::string> feet;  // "" for none
        bool answer;
        std::string text;
    };
    // A gap after "A" does not spoil the agreement, but a first pattern without a foot does not
    // agree with a later "B". On disagreement the text is left alone, whereas agreement on no foot
    // at all is a success that clears "kept".
    const std::vector<SCase> cases{
        {{"A", "", "A"}, true, "A"},
        {{"A", "B"}, false, "kept"},
        {{"", ""}, true, ""},
        {{"", "B"}, false, "kept"},
    };
    for (const SCase& item : cases) {
        const CElementRef root = makeCombination(static_cast<std::int32_t>(item.feet.size()), {1});
        for (std::size_t index = 0; index < item.feet.size(); ++index) {
            if (!item.feet[index].empty()) {
                root->getChild(static_cast<std::int32_t>(index))
                    ->addOwnParameter(textParameter(Param::VXK_PRESSER_FOOT_RECOMMENDATION, item.feet[index]));
            }
        }
        take(root, true);
        std::string text = "kept";
        EXPECT_EQ(front.getPresserFootRecommendation(text), item.answer) << ::testing::PrintToString(item.feet);
        EXPECT_EQ(text, item.text) << ::testing::PrintToString(item.feet);
    }
}

// The flag sits on pattern 1 and the foot name on the root, so the name has to be found outside
// the flagged pattern. The flag of isTripleStitch selects the current pattern when true and any
// pattern when false.
TEST_F(UspProcessorFrontTest, aTripleStitchRecommendsTheMachinesTripleStitchFoot)
{
    const CElementRef root = makeCombination(2, {1});
    take(root, false);
    addLink(*root->getChild(1), boolParameter(Param::SEW_PATTERN_TRIPLE_STITCH, true));
    addLink(*root, textParameter(Param::SEW_PRESSER_FOOT_NAME_TRIPLE_STITCH, "T"));
    root->getChild(0)->addOwnParameter(textParameter(Param::VXK_PRESSER_FOOT_RECOMMENDATION, "A"));
    EXPECT_TRUE(front.isTripleStitch(false));
    ASSERT_TRUE(processor.moveTo(0, -1, -1));
    EXPECT_FALSE(front.isTripleStitch(true));
    std::string text;
    EXPECT_TRUE(front.getPresserFootRecommendation(text));
    EXPECT_EQ(text, "A");
    // Moving the walk is all that changes the recommendation from "A" to "T": the triple stitch
    // foot applies only while the current pattern is a triple stitch, not because one exists
    // elsewhere in the combination.
    ASSERT_TRUE(processor.moveTo(1, 0, 0));
    EXPECT_TRUE(front.isTripleStitch(true));
    EXPECT_TRUE(front.getPresserFootRecommendation(text));
    EXPECT_EQ(text, "T");
}

// Each level that holds the property has its own value, 1 on the root, 2 on the pattern and 4 on
// action 1, so the number found tells which element answered.
TEST_F(UspProcessorFrontTest, propertiesAreFoundAtTheDeepestElementThatExists)
{
    const CElementRef root = makeCombination(1, {2});
    root->addOwnParameter(longParameter(Param::SEW_BREAK_AT_END, 1));
    root->getChild(0)->addOwnParameter(longParameter(Param::SEW_BREAK_AT_END, 2));
    actionOf(root, 0, 0, 1)->addOwnParameter(longParameter(Param::SEW_BREAK_AT_END, 4));
    take(root, false);
    struct SCase {
        std::int32_t pattern, segment, action;
        std::int32_t value;  // -1: none
    };
    // A missing element hands the question to its parent, so segment 5 gives the pattern's 2 and
    // pattern 3 or -1 gives the root's 1. An existing element without the property does not:
    // action 0 gives none, although the pattern above has a value.
    const std::vector<SCase> cases{{0, 0, 1, 4}, {0, 0, 0, -1}, {0, 5, 1, 2}, {3, 0, 0, 1}, {-1, 0, 0, 1}};
    for (const SCase& item : cases) {
        const PARI::CParameterRef found =
            front.getPropertyAt(item.pattern, item.segment, item.action, Param::SEW_BREAK_AT_END);
        EXPECT_EQ(found.isNull() ? -1 : found->getValue()->getLong(), item.value)
            << item.pattern << "." << item.segment << "." << item.action;
    }
}

TEST_F(UspProcessorFrontTest, counterAndManualModesAreFoundAnywhereInThePattern)
{
    const CElementRef root = makeCombination(3, {1});
    // The counter parameter is false and still counts, because its presence decides and not its
    // value. It also sits on the segment, which shows that the search goes below the pattern.
    root->getChild(0)->getChild(0)->addOwnParameter(boolParameter(Param::SEW_STITCH_COUNTER_IS_ACTIVE, false));
    root->getChild(1)->addOwnParameter(boolParameter(Param::SEW_MANUAL_IS_ACTIVE, true));
    take(root, false);
    EXPECT_TRUE(front.hasCounterOrManualMode(0));
    EXPECT_TRUE(front.hasCounterOrManualMode(1));
    EXPECT_FALSE(front.hasCounterOrManualMode(2));
    EXPECT_FALSE(front.hasCounterOrManualMode(5));
}

TEST_F(UspProcessorFrontTest, sidewaysMotionRotationOrDistortionOfTheCurrentPatternOrAnyPattern)
{
    struct SCase {
        std::string what;
        float patternAngle;
        float distortion;
        bool sideways;
        bool current;
        bool any;
    };
    // The second pattern carries the property; the walk stands on the first.
    const std::vector<SCase> cases{
        {"none", 0.0F, 0.0F, false, false, false},
        {"turned", 90.0F, 0.0F, false, false, true},
        {"a full turn", 359.995F, 0.0F, false, false, false},
        {"distorted", 0.0F, 0.2F, false, false, true},
        {"sideways", 0.0F, 0.0F, true, false, true},
    };
    for (const SCase& item : cases) {
        const CElementRef root = makeCombination(2, {1});
        take(root, true);
        USP::AElement& pattern = *root->getChild(1);
        // Both links are added in every case, even with zero, so the answers must come from the
        // values and not from the presence of a link. An angle of 359.995 is 0.005 short of a full
        // turn and counts as not turned.
        addLink(pattern, floatParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE, item.patternAngle));
        addLink(pattern, floatParameter(Param::SEW_DISTORTION_X, item.distortion));
        pattern.addOwnParameter(boolParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION, item.sideways));
        ASSERT_TRUE(processor.moveTo(0, 0, 0));
        EXPECT_EQ(front.hasSidewayMotionRotationOrDistortion(true), item.current) << item.what;
        EXPECT_EQ(front.hasSidewayMotionRotationOrDistortion(false), item.any) << item.what;
        ASSERT_TRUE(processor.moveTo(1, 0, 0));
        // On the second pattern the current-pattern query sees rotation and sideways motion but
        // not distortion; a distortion of 0.2 is reported only when all patterns are asked.
        EXPECT_EQ(front.hasSidewayMotionRotationOrDistortion(true), item.any && item.what != "distorted") << item.what;
    }
}

TEST_F(UspProcessorFrontTest, aRewindBeforeProcessingIsRefusedWithoutAskingTheProcessor)
{
    take(makeCombination(1, {2}), false);
    CRewindCounter counter;
    processor.addStatusObserver(&counter);
    EXPECT_FALSE(front.rewind(0, 0, 0, 0));
    // The false answer alone could also come from the processor; the zero count proves that the
    // front refused before passing the request on.
    EXPECT_EQ(counter.rewinds, 0);
    ASSERT_TRUE(processQuietly());
    EXPECT_TRUE(front.rewind(0, 0, 1, 0));
    EXPECT_EQ(counter.rewinds, 1);
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    front.getPosition(pattern, segment, action);
    EXPECT_EQ((std::vector<std::int32_t>{pattern, segment, action}), (std::vector<std::int32_t>{0, 0, 1}));
    EXPECT_TRUE(front.isSecondActionOfLastSegment());
    // The counter is a local variable and the processor outlives it, so it has to be detached
    // before the test body ends.
    processor.removeStatusObserver(&counter);
}

TEST_F(UspProcessorFrontTest, theLinkedParametersOfEveryElementAreCollected)
{
    const CElementRef root = makeCombination(2, {2});
    take(root, false);
    ASSERT_TRUE(processQuietly());
    // One link goes on a pattern and one on an action in the other pattern, so the collection has
    // to walk all patterns and go down to the actions to find both.
    addLink(*root->getChild(1), floatParameter(Param::SEW_DISTORTION_X, 0.5F));
    addLink(*actionOf(root, 0, 0, 0), longParameter(Param::SEW_BREAK_AT_END, 2));
    PARI::CRwParamSet parameters;
    // This entry is put in beforehand and must be gone afterwards: collecting replaces the
    // contents of the set instead of adding to them.
    parameters.insertParameter(longParameter(Param::SEW_PATTERN_TYPE, 1));
    EXPECT_TRUE(front.collectLinkedParameters(&parameters));
    EXPECT_TRUE(parameters.getParameter(Param::SEW_DISTORTION_X) != nullptr);
    EXPECT_TRUE(parameters.getParameter(Param::SEW_BREAK_AT_END) != nullptr);
    EXPECT_TRUE(parameters.getParameter(Param::SEW_PATTERN_TYPE) == nullptr);
}

TEST_F(UspProcessorFrontTest, theLargestDifferencesLeaveTheUnusedOutputsAlone)
{
    const CElementRef root = makeCombination(2, {3});
    take(root, true);
    // Each running minimum starts at 100 and its maximum at -100, the wrong way round, so the
    // order checks below fail unless the extents were really taken in. The four sevens mark
    // outputs that must come back untouched.
    float outputs[12] = {0.0F, 100.0F, -100.0F, 7.0F, 7.0F, 7.0F, 7.0F, 100.0F, -100.0F, 0.0F, 100.0F, -100.0F};
    EXPECT_TRUE(front.getMaxDifferenceCoords(outputs[0], outputs[1], outputs[2], outputs[3], outputs[4], outputs[5],
                                             outputs[6], outputs[7], outputs[8], outputs[9], outputs[10], outputs[11]));
    EXPECT_EQ((std::vector<float>{outputs[3], outputs[4], outputs[5], outputs[6]}),
              (std::vector<float>{7.0F, 7.0F, 7.0F, 7.0F}));
    // Each running extreme took the patterns' extents.
    EXPECT_LE(outputs[1], outputs[2]);
    EXPECT_LE(outputs[10], outputs[11]);
}

}  // namespace
