// The processor's command iterator: the order of its walk, repetition, lettering groups and the break after an action.
#include "USP/CCommand.h"
#include "USP/CCommandIterator.h"
#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CErrorManager.h"
#include "USP/CProcessor.h"
#include "USP/IProcessorStatusObserver.h"
#include "USPModel/AAdvancedElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/IRepeatCondition.h"

#include "PARI/CParameter.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "USPI/IErrorHandler.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace Param = USP::Param;
using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;
using USP::CCommand;
using USP::CElementRef;
using Iterator = USP::CProcessor::CCommandIterator;

CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    // The constructor takes the value, then the lower and the upper limit. The limits are far
    // wider than any value used here, and the id is narrowed to 16 bits.
    return CParameterRef(new CParameter(static_cast<std::uint16_t>(id), new CVariant(value),
                                        new CVariant(static_cast<std::int32_t>(-1000)),
                                        new CVariant(static_cast<std::int32_t>(1000))));
}

CParameterRef boolParameter(std::int32_t id, bool value)
{
    return CParameterRef(
        new CParameter(static_cast<std::uint16_t>(id), new CVariant(value), new CVariant(false), new CVariant(true)));
}

// Complete after `passes` advances.
class CCountingCondition : public USP::IRepeatCondition {
public:
    // The count is of advances, not of walks: with 2, the condition holds after the second
    // advance, so an element is walked three times, once for the first entry and twice for the
    // repeats.
    explicit CCountingCondition(std::int32_t passes) : IRepeatCondition("test"), m_passes(passes) {}
    // Asking changes nothing, so the iterator may ask as often as it likes; only advance counts.
    bool evaluate() override { return m_done >= m_passes; }
    void resetCondition() override { m_done = 0; }
    std::string getDebugText() override { return "counting"; }
    // Moves the count on by one and answers false throughout, so completion can be learned only
    // from evaluate.
    bool advance() override
    {
        ++m_done;
        return false;
    }

private:
    std::int32_t m_passes;
    std::int32_t m_done{0};
};

// Writes into a list owned by the test. Only errors with a code and a text are kept; the other
// overloads are there to satisfy the interface.
class CLines : public USPI::IErrorHandler {
public:
    // Keeps a reference, so the list must be declared before the handler and live at least as
    // long.
    explicit CLines(std::vector<std::string>& lines) : m_lines(lines) {}
    void doError(USPI::EError code, const char* text) override
    {
        m_lines.push_back(std::to_string(code) + ": " + text);
    }
    void doError(USPI::EError, std::int32_t, const char*) override {}
    void doError(USPI::EError, std::int32_t) override {}
    void doError(USPI::EError, const PARI::CParameterRef&) override {}
    void doError(USPI::EError) override {}
    void doWarning(USPI::EWarning, const char*) override {}
    void doWarning(USPI::EWarning, std::int32_t, const char*) override {}
    void doWarning(USPI::EWarning, std::int32_t) override {}
    void doWarning(USPI::EWarning, const PARI::CParameterRef&) override {}
    void doWarning(USPI::EWarning) override {}

private:
    std::vector<std::string>& m_lines;
};

// Keeps the types of the commands in the order they were announced, and the result of every
// rewind.
class CCommandCounter : public USP::IProcessorStatusObserver {
public:
    void onNewCommand(const USP::RcCommandPtr& command) override
    {
        // A failed request is announced with a null command. It is noted as 0, so it still counts
        // as a notification and can be told from a real type.
        types.push_back(command.isNull() ? 0 : command->getType());
    }
    // The result comes as a pointer and is copied at once; the pointer must not be null.
    void onRewound(const bool* ok) override { rewound.push_back(*ok); }
    std::vector<std::int32_t> types;
    std::vector<bool> rewound;
};

class UspCommandIteratorTest : public testsupport::CConsoleTraceTest {
protected:
    // The order matters: the static switch is put back for other tests, the combination is let go
    // while the factories and the error manager still exist, and the trace is emptied before the
    // base class closes the test.
    void TearDown() override
    {
        USP::CProcessor::setGlobalSwitch(false);
        processor.setCombination(CElementRef());
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    // Patterns of the given segment counts, each segment of two actions.
    CElementRef makeCombination(const std::vector<std::int32_t>& segments)
    {
        CElementRef root(factory.createCombination());
        // One entry per pattern: {2, 1} gives a first pattern of two segments and a second pattern
        // of one.
        for (const std::int32_t count : segments) {
            CElementRef pattern(factory.createPattern());
            for (std::int32_t index = 0; index < count; ++index) {
                CElementRef segment(factory.createSegment());
                // The walk is measured in the actions' own steps: the segment
                // keeps scalers of 1 and no offset.
                segment->addOwnParameter(PARI::CParameterRef(
                    new PARI::CParameter(static_cast<std::uint16_t>(USP::Param::SEW_SEGMENT_SUPPRESS_LOCAL_SCALE_Y),
                                         new PARI::CVariant(true))));
                // Two actions are the least that give a segment both a start of its skip and a
                // stop.
                segment->addChild(CElementRef(factory.createAction()));
                segment->addChild(CElementRef(factory.createAction()));
                pattern->addChild(segment);
            }
            root->addChild(pattern);
        }
        return root;
    }
    // Hands the combination to the processor and sets the mode, but does not process it. The
    // assertions only leave this helper, not the calling test.
    void take(const CElementRef& root, bool combinationMode)
    {
        processor.prepareLinks(false);
        ASSERT_TRUE(processor.setCombination(root));
        ASSERT_TRUE(processor.setControlLinkValue(boolParameter(Param::SEW_MODE_IS_COMBINATION, combinationMode), false,
                                                  false, false, 2));
    }
    // Processed without publishing the combination: nobody takes the
    // messages off their channel here.
    bool processQuietly()
    {
        // The switch is on only for the processing and is off afterwards, even if it was on
        // before. A test that needs it on has to set it after this call.
        USP::CProcessor::setGlobalSwitch(true);
        const bool processed = processor.process(false);
        USP::CProcessor::setGlobalSwitch(false);
        return processed;
    }
    static void setPatternTypes(const CElementRef& root, const std::vector<std::int32_t>& types)
    {
        for (std::size_t index = 0; index < types.size(); ++index) {
            // Type i goes to pattern i, so the combination needs at least as many patterns as
            // there are types.
            root->getChild(static_cast<std::int32_t>(index))
                ->addOwnParameter(longParameter(Param::SEW_PATTERN_TYPE, types[index]));
        }
    }
    static std::string positionOf(const Iterator& iterator)
    {
        std::int32_t pattern = 0;
        std::int32_t segment = 0;
        std::int32_t action = 0;
        // The result reads pattern.segment.action, with -1 for a level that has not been entered:
        // "0.0.-1" stands on the first segment itself and "-1.-1.-1" on the combination.
        iterator.getPosition(pattern, segment, action);
        return std::to_string(pattern) + "." + std::to_string(segment) + "." + std::to_string(action);
    }
    // The positions of `steps` steps of a fresh iterator.
    std::vector<std::string> walk(std::int32_t steps)
    {
        // A fresh iterator stands before the walk, so the first step leads onto the combination
        // and not yet into a pattern.
        Iterator iterator(&processor);
        std::vector<std::string> positions;
        for (std::int32_t step = 0; step < steps; ++step) {
            iterator.moveToNextAction(false);
            positions.push_back(positionOf(iterator));
        }
        return positions;
    }

    // The members build on one another: the error manager takes the table, the element factory
    // takes the forwarder and the operands, the processor takes the errors and the defaults. They
    // must stay in this order, which also lets the processor go first at destruction.
    USP::CDefaultErrorTable table;
    USP::CErrorManager errors{table};
    USP::CMachineDefaultFactory defaults;
    USP::COperandFactory operands{&defaults};
    USP::CElementErrorForwarder elementErrors{errors};
    USP::CElementFactory factory{elementErrors, operands};
    USP::CProcessor processor{errors, defaults};
};

TEST_F(UspCommandIteratorTest, outsideCombinationModeThePatternIsWalkedAgainFromItsFirstSegment)
{
    take(makeCombination({2, 1}), false);
    // One pass takes eight steps: combination, pattern, and two segments of three steps each. The
    // ninth step goes back to the pattern, not to the combination, and the second pattern is not
    // reached.
    EXPECT_EQ(walk(12), (std::vector<std::string>{"-1.-1.-1", "0.-1.-1", "0.0.-1", "0.0.0", "0.0.1", "0.1.-1", "0.1.0",
                                                  "0.1.1", "0.-1.-1", "0.0.-1", "0.0.0", "0.0.1"}));
}

TEST_F(UspCommandIteratorTest, inCombinationModeThePatternsFollowEachOtherAndTheCombinationStartsAgain)
{
    take(makeCombination({1, 1}), true);
    // Nine steps cover the combination and two patterns of four steps. The tenth starts again on
    // the first pattern and leaves out the combination itself.
    EXPECT_EQ(walk(10), (std::vector<std::string>{"-1.-1.-1", "0.-1.-1", "0.0.-1", "0.0.0", "0.0.1", "1.-1.-1",
                                                  "1.0.-1", "1.0.0", "1.0.1", "0.-1.-1"}));
}

TEST_F(UspCommandIteratorTest, aVerticallyMirroredCombinationVisitsItsPatternsLastToFirst)
{
    const CElementRef root = makeCombination({1, 1, 1});
    root->addOwnParameter(boolParameter(Param::SEW_COMBINATION_MIRROR_VERTICAL, true));
    take(root, true);
    // Only the order of the patterns is turned round; segments and actions still run forwards.
    // After 1 + 3 * 4 = 13 steps the walk returns to the combination itself, unlike the walk that
    // is not mirrored.
    EXPECT_EQ(walk(14),
              (std::vector<std::string>{"-1.-1.-1", "2.-1.-1", "2.0.-1", "2.0.0", "2.0.1", "1.-1.-1", "1.0.-1", "1.0.0",
                                        "1.0.1", "0.-1.-1", "0.0.-1", "0.0.0", "0.0.1", "-1.-1.-1"}));
}

TEST_F(UspCommandIteratorTest, aSegmentWithAPendingRepeatIsEnteredAgainUntilItsConditionHolds)
{
    const CElementRef root = makeCombination({2});
    // The repeat condition belongs to the advanced elements, so the general element has to be cast
    // first; the check keeps a wrong type from being used as null.
    auto* segment = dynamic_cast<USP::AAdvancedElement*>(root->getChild(0)->getChild(0));
    ASSERT_NE(segment, nullptr);
    segment->setRepeatCondition(USP::CRepeatConditionRef(new CCountingCondition(2)));
    take(root, false);
    // The first segment appears three times, its first pass and two repeats, before the second
    // segment is entered. The repeats begin on the segment, not on the pattern.
    EXPECT_EQ(walk(14), (std::vector<std::string>{"-1.-1.-1", "0.-1.-1", "0.0.-1", "0.0.0", "0.0.1", "0.0.-1", "0.0.0",
                                                  "0.0.1", "0.0.-1", "0.0.0", "0.0.1", "0.1.-1", "0.1.0", "0.1.1"}));
}

TEST_F(UspCommandIteratorTest, inCombinationModeASegmentRepeatedOnceEndsThePatternsPass)
{
    const CElementRef root = makeCombination({3});
    root->getChild(0)->getChild(0)->addOwnParameter(longParameter(Param::SEW_SEGMENT_REPEAT_COUNT, 1));
    take(root, true);
    // The pattern has three segments, but after the first one the walk is back on the pattern:
    // segments 1 and 2 are left out.
    EXPECT_EQ(walk(7),
              (std::vector<std::string>{"-1.-1.-1", "0.-1.-1", "0.0.-1", "0.0.0", "0.0.1", "0.-1.-1", "0.0.-1"}));

    // Any other count leads on to the next segment.
    root->getChild(0)
        ->getChild(0)
        ->getOwnParameters()
        ->getParameter(Param::SEW_SEGMENT_REPEAT_COUNT)
        ->getValue()
        ->setLong(2);
    // The value is changed in place on the segment's own parameter, and a new walk follows it
    // without the combination being taken again.
    EXPECT_EQ(walk(6), (std::vector<std::string>{"-1.-1.-1", "0.-1.-1", "0.0.-1", "0.0.0", "0.0.1", "0.1.-1"}));
}

TEST_F(UspCommandIteratorTest, aLetteringGroupBreaksAtItsLastLetterOnlyWhileTheSwitchIsSet)
{
    struct SCase {
        std::vector<std::int32_t> types;
        bool globalSwitch;
        bool breaks;
    };
    // A break needs three things at once: the switch, nothing but letters on the way, and a
    // closing 32. The second case ends on a marker instead, the third has the switch off, and in
    // the fourth the 20 interrupts the letters.
    const std::vector<SCase> cases{
        {{31, 31, 32}, true, true},
        {{31, 31, 35}, true, false},
        {{31, 31, 32}, false, false},
        {{31, 20, 32}, true, false},
    };
    for (const SCase& item : cases) {
        const CElementRef root = makeCombination(std::vector<std::int32_t>(item.types.size(), 1));
        setPatternTypes(root, item.types);
        take(root, true);
        // The switch is static; it is set anew in every round and put back by TearDown.
        USP::CProcessor::setGlobalSwitch(item.globalSwitch);
        Iterator iterator(&processor);
        // The iterator stands on the first letter, so the answer depends on looking ahead through
        // the whole group and not on the pattern it stands on.
        ASSERT_NE(iterator.setPosition(0, -1, -1), nullptr);
        EXPECT_EQ(iterator.isBreakEP(iterator.getPointer()), item.breaks)
            << ::testing::PrintToString(item.types) << " switch " << item.globalSwitch;
    }
}

TEST_F(UspCommandIteratorTest, theLetteringSearchSkipsLettersAndWrapsBehindTheGroupMarker)
{
    const CElementRef root = makeCombination({1, 1, 1, 1, 1});
    // Pattern 0 is an ordinary one, pattern 1 the marker, and patterns 2 to 4 are the letters, the
    // last of them closing the group.
    setPatternTypes(root, {10, 35, 31, 31, 32});
    take(root, true);
    Iterator iterator(&processor);
    ASSERT_NE(iterator.setPosition(2, -1, -1), nullptr);

    // The searches move the pointer handed to them, not the iterator. That is why a copy is used,
    // and why it is set back before the next search.
    USP::CElementPointer pointer(iterator.getPointer());
    ASSERT_TRUE(iterator.findNextLetteringPattern(pointer, false));
    EXPECT_EQ(pointer.getPatternNumber(), 3);
    // Skipping the letters, the end wraps to the pattern after the marker,
    // a letter again, and the search ends where it began.
    pointer = iterator.getPointer();
    EXPECT_FALSE(iterator.findNextLetteringPattern(pointer, true));

    pointer = iterator.getPointer();
    // The marker lies behind the starting point: from pattern 2 the search goes back to pattern 1.
    ASSERT_TRUE(iterator.findLetteringMarker(pointer));
    EXPECT_EQ(pointer.getPatternNumber(), 1);
    EXPECT_FALSE(iterator.isLastPatternOfGroup());
    ASSERT_NE(iterator.setPosition(3, -1, -1), nullptr);
    EXPECT_FALSE(iterator.isLastPatternOfGroup());
    ASSERT_NE(iterator.setPosition(4, -1, -1), nullptr);
    // Only the pattern of type 32 counts as the last of its group; patterns 2 and 3 before it do
    // not.
    EXPECT_TRUE(iterator.isLastPatternOfGroup());

    std::int32_t pattern = 0;
    std::int32_t segment = 0;
    std::int32_t action = 0;
    ASSERT_NE(iterator.setPosition(1, -1, -1), nullptr);
    // Asked from the marker itself there is no result. The three numbers were 0 before and are -1
    // afterwards, so the call writes them on failure too, and a caller must look at the answer
    // first.
    EXPECT_FALSE(iterator.findLetteringGroupStart(pattern, segment, action));
    EXPECT_EQ((std::vector<std::int32_t>{pattern, segment, action}), (std::vector<std::int32_t>{-1, -1, -1}));
    ASSERT_NE(iterator.setPosition(0, -1, -1), nullptr);
    EXPECT_FALSE(iterator.findLetteringGroupStart(pattern, segment, action));
}

TEST_F(UspCommandIteratorTest, theBreakAtTheEndOfAPatternComesFromItsPropertiesAndTheTemporaryBreak)
{
    const CElementRef root = makeCombination({1});
    take(root, false);
    Iterator iterator(&processor);
    // The second action of the only segment is where the pattern ends, the place at which a
    // pattern's break can count. With no break property set the answer is still 0.
    ASSERT_NE(iterator.setPosition(0, 0, 1), nullptr);
    EXPECT_TRUE(iterator.isEndOfPattern());
    EXPECT_EQ(iterator.getBreakAtEnd(), 0);

    USP::AElement* pattern = root->getChild(0);
    const CParameterRef temporaryBreak = longParameter(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END, 1);
    // The temporary break is linked to the pattern, and the iterator standing there sees it at
    // once without being moved.
    pattern->addLink(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END,
                     USP::COperandRef(new USP::CControlLink(temporaryBreak)));
    EXPECT_EQ(iterator.getBreakAtEnd(), 1);
    // On the first action the pattern has not ended, so the same temporary break is not reported.
    ASSERT_NE(iterator.setPosition(0, 0, 0), nullptr);
    EXPECT_EQ(iterator.getBreakAtEnd(), 0);

    // An action's own break holds wherever it stands.
    root->getChild(0)->getChild(0)->getChild(0)->addOwnParameter(longParameter(Param::SEW_BREAK_AT_END, 3));
    // The value itself comes back, 3 and not just 1, and it does so on the first action, where the
    // pattern's break does not count.
    EXPECT_EQ(iterator.getBreakAtEnd(), 3);
    ASSERT_NE(iterator.setPosition(0, 0, -1), nullptr);
    // On the segment no action is chosen, so the action's break is not reported either.
    EXPECT_EQ(iterator.getBreakAtEnd(), 0);
}

TEST_F(UspCommandIteratorTest, theBreakAtTheEndOfARepeatedPatternWaitsForItsCondition)
{
    const CElementRef root = makeCombination({1});
    auto* pattern = dynamic_cast<USP::AAdvancedElement*>(root->getChild(0));
    ASSERT_NE(pattern, nullptr);
    // The condition holds after one advance, so at this point a repeat is still due.
    pattern->setRepeatCondition(USP::CRepeatConditionRef(new CCountingCondition(1)));
    take(root, false);
    Iterator iterator(&processor);
    ASSERT_NE(iterator.setPosition(0, 0, 1), nullptr);
    // The iterator stands on the last action, yet reports no break: with a repeat pending, a stop
    // here would come between two passes.
    EXPECT_EQ(iterator.getBreakAtEnd(), 0);
    // Advances the condition once. It now holds, and the same position reports a break.
    pattern->updateRepeatCondition();
    EXPECT_EQ(iterator.getBreakAtEnd(), 1);
}

TEST_F(UspCommandIteratorTest, positionQueriesFollowTheWalkDirection)
{
    // The first pattern has three segments and the second one has one, so the questions about
    // segments and about patterns have different answers at the same position.
    const CElementRef root = makeCombination({3, 1});
    take(root, false);
    Iterator iterator(&processor);
    ASSERT_NE(iterator.setPosition(0, 2, 1), nullptr);
    EXPECT_TRUE(iterator.isLastAction());
    EXPECT_TRUE(iterator.isSecondAction());
    EXPECT_FALSE(iterator.isFirstAction());
    EXPECT_TRUE(iterator.isFirstPattern());
    EXPECT_FALSE(iterator.isLastPattern());
    EXPECT_TRUE(iterator.isLastSegmentOfPass(true));
    // isLastSegment and isLastSegmentOfPass are no substitutes for one another: on segment 2 the
    // first says no and the second yes, and on segment 0 below it is the other way round.
    EXPECT_FALSE(iterator.isLastSegment());
    EXPECT_FALSE(iterator.isSecondActionOfLastSegment());
    ASSERT_NE(iterator.setPosition(0, 0, 1), nullptr);
    EXPECT_TRUE(iterator.isLastSegment());
    EXPECT_TRUE(iterator.isSecondActionOfLastSegment());
    EXPECT_FALSE(iterator.isLastSegmentOfPass(true));
    // A sibling index that holds a value ends the pass at any segment.
    root->getChild(0)->addLink(
        Param::SEW_PATTERN_SIBLING_INDEX,
        USP::COperandRef(new USP::CControlLink(longParameter(Param::SEW_PATTERN_SIBLING_INDEX, 0))));
    // The linked index holds 0: it is having a value that ends the pass, not the value being other
    // than zero. With true as the argument the index is left out of account, and segment 0 is
    // again not the last of the pass.
    EXPECT_TRUE(iterator.isLastSegmentOfPass(false));
    EXPECT_FALSE(iterator.isLastSegmentOfPass(true));
    ASSERT_NE(iterator.setPosition(1, 0, -1), nullptr);
    EXPECT_TRUE(iterator.isLastPattern());
    // The position is the segment itself, with no action chosen, so it can't be the last action.
    EXPECT_FALSE(iterator.isLastAction());
}

TEST_F(UspCommandIteratorTest, makeDualLayeredTurnsMovesIntoDualLayeredMovesAndTheRestIntoStitches)
{
    struct SCase {
        std::int32_t type;
        std::int32_t result;
        bool answer;
    };
    // The answer doesn't say whether the command was changed. It is true for moves and for
    // commands that were dual-layered already, and false for those turned into stitches, although
    // their type changes as well.
    const std::vector<SCase> cases{
        {CCommand::eMove, CCommand::eMoveDualLayered, true},
        {CCommand::eStopSkipMove, CCommand::eMoveDualLayered, true},
        {CCommand::eSewDualLayered, CCommand::eSewDualLayered, true},
        {CCommand::eMoveDualLayered, CCommand::eMoveDualLayered, true},
        {CCommand::eSew, CCommand::eSewDualLayered, false},
        {CCommand::eStartSkip, CCommand::eSewDualLayered, false},
        {CCommand::ePatternOrigin, CCommand::eSewDualLayered, false},
    };
    // An iterator without a processor is enough, since the conversion works on the command alone.
    const Iterator iterator;
    for (const SCase& item : cases) {
        // The command is altered in place, so every case needs one of its own.
        USP::RcCommandPtr command = CCommand::create(item.type, 0.0, 0.0, 0.0, -4.5, 4.5, 0.0);
        ASSERT_FALSE(command.isNull());
        EXPECT_EQ(iterator.makeDualLayered(command.get()), item.answer) << item.type;
        EXPECT_EQ(command->getType(), item.result) << item.type;
    }
    // Null is accepted and answered with false.
    EXPECT_FALSE(iterator.makeDualLayered(nullptr));
}

TEST_F(UspCommandIteratorTest, eachElementOnTheWalkGivesItsCommandsAndTheEndFlagsAreOnlySet)
{
    take(makeCombination({1, 1}), false);
    ASSERT_TRUE(processQuietly());
    CCommandCounter counter;
    processor.addStatusObserver(&counter);
    Iterator iterator(&processor);
    std::vector<std::string> seen;
    // The flags are declared outside the loop and not cleared in it, because getNextCommand only
    // sets them. A caller that wants the ends of a single step has to clear them before the call.
    bool endOfPattern = false;
    bool endOfSegment = false;
    bool endOfPatternPass = false;
    for (std::int32_t step = 0; step < 7; ++step) {
        const USP::RcCommandPtr command =
            iterator.getNextCommand(false, 0, endOfPattern, endOfSegment, endOfPatternPass, "test");
        ASSERT_FALSE(command.isNull());
        seen.push_back(std::to_string(command->getType()) + " " + positionOf(iterator) + " " +
                       std::to_string(endOfPattern) + std::to_string(endOfSegment) + std::to_string(endOfPatternPass));
    }
    // The flags for segment and pass go up on the last action, 0.0.1, and stay up for the next two
    // steps, although these stand on the pattern and the segment again.
    EXPECT_EQ(seen, (std::vector<std::string>{"1 -1.-1.-1 000", "2 0.-1.-1 000", "3 0.0.-1 000", "6 0.0.0 000",
                                              "7 0.0.1 011", "2 0.-1.-1 011", "3 0.0.-1 011"}));
    // The observer heard the same seven types in the same order, one notification per command.
    EXPECT_EQ(counter.types, (std::vector<std::int32_t>{1, 2, 3, 6, 7, 2, 3}));

    // A silent update tells nobody.
    ASSERT_FALSE(iterator.getNextCommand(true, 0, endOfPattern, endOfSegment, endOfPatternPass, "test").isNull());
    EXPECT_EQ(counter.types.size(), 7U);
    processor.removeStatusObserver(&counter);
}

TEST_F(UspCommandIteratorTest, theOrientationAnglesOfCombinationAndPatternTurnTheCommand)
{
    struct SCase {
        float combination;
        float pattern;
        double angle;
    };
    // The two angles are added and brought back into one turn: 350 + 30 = 380 becomes 20. An angle
    // as small as 0.05 is dropped and gives exactly no rotation, well outside the tolerance of the
    // check.
    const std::vector<SCase> cases{{0.0F, 0.0F, 0.0}, {0.05F, 0.0F, 0.0}, {30.0F, 15.0F, 45.0}, {350.0F, 30.0F, 20.0}};
    for (const SCase& item : cases) {
        const CElementRef root = makeCombination({1});
        // The limits of two full turns either way leave room for 350 degrees and for negative
        // angles.
        const auto angleLink = [](USP::AElement& element, std::int32_t id, float value) {
            element.addLink(id, USP::COperandRef(new USP::CControlLink(
                                    CParameterRef(new CParameter(static_cast<std::uint16_t>(id), new CVariant(value),
                                                                 new CVariant(-720.0F), new CVariant(720.0F))))));
        };
        take(root, false);
        ASSERT_TRUE(processQuietly());
        // Processing links the element's own properties anew.
        angleLink(*root, Param::SEW_COMBINATION_ORIENTATION_ANGLE, item.combination);
        angleLink(*root->getChild(0), Param::SEW_PATTERN_ORIENTATION_ANGLE, item.pattern);
        Iterator iterator(&processor);
        ASSERT_NE(iterator.setPosition(0, 0, 0), nullptr);
        bool endOfPattern = false;
        bool endOfSegment = false;
        bool endOfPatternPass = false;
        const USP::RcCommandPtr command =
            iterator.getNextCommand(false, 0, endOfPattern, endOfSegment, endOfPatternPass, "test");
        ASSERT_FALSE(command.isNull());
        EXPECT_NEAR(command->getMyAngle(), item.angle, 1e-4) << item.combination << " + " << item.pattern;
        // The start and the end angle agree, so the command doesn't turn while it is being sewn.
        EXPECT_NEAR(command->getMyEndAngle(), item.angle, 1e-4);
    }
}

TEST_F(UspCommandIteratorTest, anUnprocessedCombinationGivesNoCommandButAnError)
{
    std::vector<std::string> lines;
    CLines handler(lines);
    errors.setErrorHandler(&handler);
    // Taking the combination is not enough: without processing the iterator refuses to give a
    // command.
    take(makeCombination({1}), false);
    CCommandCounter counter;
    processor.addStatusObserver(&counter);
    Iterator iterator(&processor);
    bool endOfPattern = false;
    bool endOfSegment = false;
    bool endOfPatternPass = false;
    EXPECT_TRUE(iterator.getNextCommand(false, 0, endOfPattern, endOfSegment, endOfPatternPass, "test").isNull());
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "26: Invalid request, because the combination is not processed.   CProcessor::getNextCommand()"}));
    // The observer is told of the failed request as well, with a null command that the counter
    // notes as 0.
    EXPECT_EQ(counter.types, (std::vector<std::int32_t>{0}));
    processor.removeStatusObserver(&counter);
    // The handler and its list are locals, so they are detached before they go out of scope, ahead
    // of TearDown.
    errors.setErrorHandler(nullptr);
}

TEST_F(UspCommandIteratorTest, eachMoveOfTheProcessorPublishesItsPositionWithTheLimits)
{
    const CElementRef root = makeCombination({1, 3});
    take(root, false);
    const std::vector<std::int32_t> ids{Param::SEW_ELEMENT_COMBINATION_INDEX, Param::SEW_ELEMENT_PATTERN_INDEX,
                                        Param::SEW_ELEMENT_SEGMENT_INDEX, Param::SEW_ELEMENT_ACTION_INDEX};
    // Writes each index as "value/limit" in the order of the ids: combination, pattern, segment,
    // action. A parameter that doesn't exist reads "none".
    const auto published = [&] {
        std::vector<std::string> values;
        for (const std::int32_t id : ids) {
            const CParameterRef parameter = processor.getStateOutputParameter(id);
            values.push_back(parameter.isNull() ? "none"
                                                : std::to_string(parameter->getValue()->getLong()) + "/" +
                                                      std::to_string(parameter->getMax()->getLong()));
        }
        return values;
    };
    ASSERT_TRUE(processor.moveTo(1, 2, 0));
    // The limit is the highest index at that level. Pattern 1 of two gives 1/1, segment 2 of three
    // gives 2/2, and action 0 of two gives 0/1.
    EXPECT_EQ(published(), (std::vector<std::string>{"0/0", "1/1", "2/2", "0/1"}));
    ASSERT_TRUE(processor.moveTo(0, -1, -1));
    // Pattern 0 has a single segment, so its limit drops to 0. With no segment chosen there are no
    // actions to count, and both the action and its limit are -1.
    EXPECT_EQ(published(), (std::vector<std::string>{"0/0", "0/1", "-1/0", "-1/-1"}));
}

TEST_F(UspCommandIteratorTest, rewindingClearsTheTemporaryBreaksAndHandsTheCreatorTheNewPosition)
{
    const CElementRef root = makeCombination({1, 1});
    // The title is set because the error message ends with it; the check below expects "C1" at the
    // end of the line.
    static_cast<USP::CCombination&>(*root).setTitle("C1");
    std::vector<std::string> lines;
    CLines handler(lines);
    errors.setErrorHandler(&handler);
    take(root, false);
    CCommandCounter counter;
    processor.addStatusObserver(&counter);

    // The position exists, but the combination is not processed yet, so the rewind is refused and
    // reported.
    EXPECT_FALSE(processor.rewind(1, 0, 1, 0));
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "26: Invalid request, because the combination is not processed.   CProcessor::rewind()   C1"}));

    ASSERT_TRUE(processQuietly());
    const CParameterRef temporaryBreak = processor.getParameter(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END);
    ASSERT_FALSE(temporaryBreak.isNull());
    // Sets the temporary break by hand, as if a fade had been under way, so that the rewind has
    // something to clear.
    temporaryBreak->setLong(1);
    EXPECT_TRUE(processor.rewind(1, 0, 1, 0));
    EXPECT_EQ(temporaryBreak->getValue()->getLong(), 0);
    // Nowhere to go: the walk stays where it was.
    EXPECT_FALSE(processor.rewind(5, 0, 0, 0));
    // Every attempt is announced with its result, the refused ones too: first unprocessed, then
    // done, then a pattern that doesn't exist.
    EXPECT_EQ(counter.rewound, (std::vector<bool>{false, true, false}));

    // The main iterator stands on the action and gives its command first.
    Iterator& main = processor.getMainIterator();
    EXPECT_EQ(positionOf(main), "1.0.1");
    bool endOfPattern = false;
    bool endOfSegment = false;
    bool endOfPatternPass = false;
    // After a rewind the first fetch gives the command of the action the iterator stands on
    // instead of stepping ahead first. The position is therefore still 1.0.1 afterwards, and the
    // type is the skip stop of the second action.
    const USP::RcCommandPtr command =
        main.getNextCommandAndUpdateBreak(true, 0, endOfPattern, endOfSegment, endOfPatternPass);
    ASSERT_FALSE(command.isNull());
    EXPECT_EQ(command->getType(), CCommand::eStopSkip);
    EXPECT_EQ(positionOf(main), "1.0.1");
    processor.removeStatusObserver(&counter);
    errors.setErrorHandler(nullptr);
}

TEST_F(UspCommandIteratorTest, inCombinationModeRewindingToNoPatternGoesBackToTheGroupMarker)
{
    const CElementRef root = makeCombination({1, 1, 1, 1});
    // Pattern 0 stands outside the group, pattern 1 is its marker, and patterns 2 and 3 are its
    // letters.
    setPatternTypes(root, {10, 35, 31, 32});
    take(root, true);
    Iterator iterator(&processor);
    ASSERT_TRUE(iterator.rewind(3, 0, 0, false, 0));
    // Three times -1 asks for the combination, but from a letter the iterator goes back only to
    // the marker of its group. The result thus depends on where it stood before.
    ASSERT_TRUE(iterator.rewind(-1, -1, -1, false, 0));
    EXPECT_EQ(positionOf(iterator), "1.-1.-1");
    ASSERT_TRUE(iterator.rewind(0, 0, 0, false, 0));
    // From the ordinary pattern there is no marker to go back to, so the same call leads to the
    // combination itself.
    ASSERT_TRUE(iterator.rewind(-1, -1, -1, false, 0));
    EXPECT_EQ(positionOf(iterator), "-1.-1.-1");
    // A silent rewind goes where it is told.
    ASSERT_TRUE(iterator.rewind(3, 0, 0, true, 0));
    // The fourth argument makes the rewind silent, and the detour to the marker falls away, even
    // though the iterator stood on a letter.
    ASSERT_TRUE(iterator.rewind(-1, -1, -1, true, 0));
    EXPECT_EQ(positionOf(iterator), "-1.-1.-1");
    // Nothing at the numbers: the iterator stays.
    ASSERT_TRUE(iterator.rewind(2, 0, 1, false, 0));
    // Pattern 2 has no segment 3. The answer is false and the old position is kept, so a failed
    // rewind does no harm to the walk.
    EXPECT_FALSE(iterator.rewind(2, 3, 0, false, 0));
    EXPECT_EQ(positionOf(iterator), "2.0.1");
}

TEST_F(UspCommandIteratorTest, originsAndASkipStartAndStopBecomeOneStitchBackToTheStart)
{
    const CElementRef root = makeCombination({1});
    // The X values are steps, not positions: 1.5 leads to 1.5, and -0.5 from there to 1.0. That
    // gives the content from 1.0 to 1.5, with its middle at 1.25.
    root->getChild(0)->getChild(0)->getChild(0)->setX(1.5F);
    root->getChild(0)->getChild(0)->getChild(1)->setX(-0.5F);
    take(root, false);
    ASSERT_TRUE(processQuietly());
    Iterator iterator(&processor);
    bool endOfPattern = false;
    bool endOfSegment = false;
    bool endOfPatternPass = false;
    const USP::RcCommandPtr command =
        iterator.makeSewCommand(USP::RcCommandPtr(), false, endOfPattern, endOfSegment, endOfPatternPass);
    ASSERT_FALSE(command.isNull());
    EXPECT_EQ(command->getType(), CCommand::eSew);
    // The content from 1.0 to 1.5 is centred in the range: the start 1.5
    // lies 0.25 right of the middle.
    EXPECT_DOUBLE_EQ(command->getMyAbsoluteX(), 0.25);
    EXPECT_DOUBLE_EQ(command->getMyAbsoluteXStroke(), -0.25);
    // The origins leave their mark on the merged stitch: it still counts as the start of the
    // pattern.
    EXPECT_TRUE(command->getMyIsPatternStart());
    EXPECT_TRUE(command->getMyIsStitchInStitch());
    EXPECT_EQ(positionOf(iterator), "0.0.1");
    // The flags are gathered over all the merged steps, so the end of the segment is not lost in
    // the merge.
    EXPECT_TRUE(endOfSegment);
}

TEST_F(UspCommandIteratorTest, aSkipRunEndsAtItsStartOrAfterTheSixthMerge)
{
    // The run starts before action 1 and each action adds 0.1. With ten actions it takes in
    // actions 1 to 6, which makes 0.6. With three it takes actions 1 and 2, two origins that feed
    // nothing, and action 0: five merges and 0.3.
    struct SCase {
        std::int32_t actions;
        std::string end;
        double ffx;
    };
    // Ten actions: six merges and out; three: the last action, the pattern
    // and segment origins, then the start of the run.
    const std::vector<SCase> cases{{10, "0.0.6", 0.6}, {3, "0.0.0", 0.3}};
    for (const SCase& item : cases) {
        CElementRef root(factory.createCombination());
        CElementRef pattern(factory.createPattern());
        CElementRef segment(factory.createSegment());
        // The feeds are the actions' own: the segment keeps scalers of 1.
        segment->addOwnParameter(PARI::CParameterRef(new PARI::CParameter(
            static_cast<std::uint16_t>(USP::Param::SEW_SEGMENT_SUPPRESS_LOCAL_SCALE_Y), new PARI::CVariant(true))));
        for (std::int32_t index = 0; index < item.actions; ++index) {
            CElementRef action(factory.createAction());
            // Equal feeds turn the sum into a count of the merged actions.
            action->setFfx(0.1F);
            action->setX(static_cast<float>(index));
            segment->addChild(action);
        }
        pattern->addChild(segment);
        root->addChild(pattern);
        take(root, false);
        ASSERT_TRUE(processQuietly());
        Iterator iterator(&processor);
        // Puts the iterator on action 1, whose command is the first to be merged; action 0 is
        // thereby the start of the run.
        ASSERT_TRUE(iterator.rewind(0, 0, 1, true, 0));
        bool endOfPattern = false;
        bool endOfSegment = false;
        bool endOfPatternPass = false;
        // The skip stop is handed in with no feed of its own, so the feed of the result comes from
        // the merged commands alone.
        const USP::RcCommandPtr command =
            iterator.makeSewCommand(CCommand::create(CCommand::eStopSkip, 0.0, 0.0, 0.0, -10.0, 10.0, 0.0), false,
                                    endOfPattern, endOfSegment, endOfPatternPass);
        ASSERT_FALSE(command.isNull());
        EXPECT_EQ(positionOf(iterator), item.end) << item.actions;
        EXPECT_EQ(command->getType(), CCommand::eSew);
        EXPECT_NEAR(command->getMyFFX(), item.ffx, 1e-9) << item.actions;
        // The run is sewn from where the last stitch stood.
        EXPECT_DOUBLE_EQ(command->getMyAbsoluteX(), 0.0);

        // The second run goes on from where the first one ended. A skip stop that moves becomes a
        // move instead of a stitch, and the stroke of 0.5 it was given does not appear in the
        // result.
        const USP::RcCommandPtr moved =
            iterator.makeSewCommand(CCommand::create(CCommand::eStopSkipMove, 0.0, 0.5, 0.0, -10.0, 10.0, 0.0), false,
                                    endOfPattern, endOfSegment, endOfPatternPass);
        ASSERT_FALSE(moved.isNull());
        EXPECT_EQ(moved->getType(), CCommand::eMove);
        EXPECT_DOUBLE_EQ(moved->getMyAbsoluteXStroke(), 0.0);
    }
}

TEST_F(UspCommandIteratorTest, aSkipRunWithoutAFollowingCommandGivesNoCommand)
{
    std::vector<std::string> lines;
    CLines handler(lines);
    errors.setErrorHandler(&handler);
    // The combination is taken but not processed, so fetching the command that should follow the
    // skip stop fails.
    take(makeCombination({1}), false);
    Iterator iterator(&processor);
    bool endOfPattern = false;
    bool endOfSegment = false;
    bool endOfPatternPass = false;
    EXPECT_TRUE(iterator
                    .makeSewCommand(CCommand::create(CCommand::eStopSkip, 0.0, 0.0, 0.0, -10.0, 10.0, 0.0), false,
                                    endOfPattern, endOfSegment, endOfPatternPass)
                    .isNull());
    // The failure is reported once and without an assertion: the run gives up at the first missing
    // command instead of trying again.
    EXPECT_EQ(lines.size(), 1U);
    EXPECT_TRUE(assertions().empty());
    takeTrace();
    errors.setErrorHandler(nullptr);
}

TEST_F(UspCommandIteratorTest, theNeedlePositionIsHandedOutOneCommandLateInEachMode)
{
    take(makeCombination({1}), false);
    Iterator iterator(&processor);
    bool endOfPattern = false;
    bool endOfSegment = false;
    bool endOfPatternPass = false;
    // Hands in a stitch at x and returns the position that comes out, which belongs to the stitch
    // before it in the same mode.
    const auto sew = [&](double x, bool update) {
        return iterator
            .makeSewCommand(CCommand::create(CCommand::eSew, x, 0.0, 0.0, -10.0, 10.0, 0.0), update, endOfPattern,
                            endOfSegment, endOfPatternPass)
            ->getMyAbsoluteX();
    };
    // The first stitch has no forerunner, so its position comes out as 0.
    EXPECT_DOUBLE_EQ(sew(1.0, false), 0.0);
    EXPECT_DOUBLE_EQ(sew(2.0, false), 1.0);
    // The update mode has a memory of its own and also starts at 0, although two stitches have
    // gone through the normal mode.
    EXPECT_DOUBLE_EQ(sew(3.0, true), 0.0);
    // The 3.0 of the update has not disturbed the normal mode, which hands out its own last
    // position, 2.0. In the same way the update below gives 3.0 and not 4.0.
    EXPECT_DOUBLE_EQ(sew(4.0, false), 2.0);
    EXPECT_DOUBLE_EQ(sew(5.0, true), 3.0);
}

TEST_F(UspCommandIteratorTest, theDistortionShearsTheFeed)
{
    const CElementRef root = makeCombination({1});
    take(root, false);
    Iterator iterator(&processor);
    ASSERT_NE(iterator.setPosition(0, 0, 0), nullptr);
    const USP::RcCommandPtr command = CCommand::create(CCommand::eSew, 0.0, 0.4, 2.0, -10.0, 10.0, 1.0);
    command->setMyDistortionX(0.5F);
    command->setMyDistortionY(0.25F);
    iterator.applyDistortion(command.get());
    // Feed X gains the distortion times feed Y: 1.0 + 0.5 * 2.0 = 2.0. The command's Y distortion
    // of 0.25 has no effect yet.
    EXPECT_NEAR(command->getMyFFX(), 2.0, 1e-9);
    EXPECT_NEAR(command->getMyFFY(), 2.0, 1e-9);

    // Once this property is linked to the combination, the Y distortion of the command takes
    // effect too.
    root->addLink(Param::SEW_DISTORTION_Y, USP::COperandRef(new USP::CControlLink(CParameterRef(new CParameter(
                                               static_cast<std::uint16_t>(Param::SEW_DISTORTION_Y), new CVariant(1.0F),
                                               new CVariant(-10.0F), new CVariant(10.0F))))));
    // A new command is needed, because applyDistortion has already changed the feed of the first
    // one.
    const USP::RcCommandPtr second = CCommand::create(CCommand::eSew, 0.0, 0.4, 2.0, -10.0, 10.0, 1.0);
    second->setMyDistortionX(0.5F);
    second->setMyDistortionY(0.25F);
    iterator.applyDistortion(second.get());
    EXPECT_NEAR(second->getMyFFX(), 2.0, 1e-9);
    // The result agrees with 2.0 + 0.25 * (1.0 + 0.4) = 2.35, the stroke being counted with the
    // feed. It uses feed X as it was before the shear; with the sheared 2.0 it would be larger.
    EXPECT_NEAR(second->getMyFFY(), 2.35, 1e-9);
}

TEST_F(UspCommandIteratorTest, rotationTurnsTheFeedAndTheStrokeOfACommand)
{
    struct SCase {
        double angle;
        double absX, relX, ffx, ffy;
        double wantAbsX, wantRelX, wantFfx, wantFfy;
    };
    // 450 degrees is a full turn and 90, so it must give the same as 90. Half a turn negates the
    // position, the stroke and both feeds, and an angle of 0 leaves the command as it was.
    const std::vector<SCase> cases{
        {90.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0},
        {450.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0},
        {180.0, 1.0, 0.5, 0.25, 2.0, -1.0, -0.5, -0.25, -2.0},
        // The stroke turned by 90 degrees becomes a feed across.
        {90.0, 0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.5},
        {0.0, 1.0, 0.5, 0.25, 2.0, 1.0, 0.5, 0.25, 2.0},
    };
    for (const SCase& item : cases) {
        // The feeds are swapped round in this call as well: create expects feed Y before the
        // limits and feed X at the end.
        const USP::RcCommandPtr command =
            CCommand::create(CCommand::eSew, item.absX, item.relX, item.ffy, -10.0, 10.0, item.ffx);
        // The rotation is static and alters the command in place, so it needs no iterator and no
        // combination. Both angles are given the same value.
        Iterator::rotate(command.get(), item.angle, item.angle);
        // The comparison needs a tolerance, as the cosine of 90 degrees does not come out as
        // exactly zero in floating point.
        EXPECT_NEAR(command->getMyAbsoluteX(), item.wantAbsX, 1e-9) << item.angle;
        EXPECT_NEAR(command->getMyAbsoluteXStroke(), item.wantRelX, 1e-9) << item.angle;
        EXPECT_NEAR(command->getMyFFX(), item.wantFfx, 1e-9) << item.angle;
        EXPECT_NEAR(command->getMyFFY(), item.wantFfy, 1e-9) << item.angle;
    }
}

}  // namespace
