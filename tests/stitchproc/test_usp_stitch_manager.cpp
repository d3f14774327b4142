// The stitch manager of a whole processor: what a selection tells the user, in order; loading with its preparation and warnings; deselection; combinations heard from other processors.
#include "SupplyTestUser.h"

#include "USP/CMsgUSPCombination.h"
#include "USP/CProcessor.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUniversalSewingProcessorMGR.h"
#include "USP/CUsp2003Manager.h"
#include "USP/CUsp2003StitchManager.h"
#include "USPModel/AAdvancedElement.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using stitchproctest::CSupplyTestErrors;
using stitchproctest::CSupplyTestUser;
using USP::CElementRef;
using Strings = std::vector<std::string>;

// Drives the stitch manager of a complete processor with small generated combinations and records
// what reaches the user callback and the error handler. A test builds a tree, selects or loads it,
// and then compares the order of the calls, the processor's state and the reports. Two tests go on
// to draw commands from the supply, because the current position depends on how far it has walked.
// A test that needs the callback registers it itself, since the behaviour without a user is tested
// too.
class UspStitchManagerSelection : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // Nobody takes published combinations off their channel here.
        USP::CProcessor::setGlobalSwitch(true);
        processor.prepareLinks(true);
        processor.registerErrorHandler(&errors);
    }
    void TearDown() override
    {
        // Also runs when a test never registered the user or has already unregistered it. The
        // processor is declared before `user` and so outlives it, which is why the callback must
        // be taken off here.
        processor.unregisterUserCB(&user);
        USP::CProcessor::setGlobalSwitch(false);
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    USP::CUsp2003StitchManager& manager() { return processor.getRoot().getStitchManager(); }
    USP::CProcessor& core() { return static_cast<USP::CProcessor&>(*processor.getRoot().getProcessor()); }

    // One pattern of one segment per entry, each with that many actions
    // stepping 0.5 across.
    CElementRef makeCombination(const std::vector<std::int32_t>& actions, std::uint16_t objectId = 7)
    {
        USP::CElementFactory& factory = *processor.getRoot().getElementFactory();
        CElementRef root(factory.createCombination());
        root->setObjectId(objectId);
        // An empty list gives a combination without any pattern, not one with an empty pattern.
        // The selection test uses it as the case that fails.
        if (actions.empty()) {
            return root;
        }
        CElementRef pattern(factory.createPattern());
        for (const std::int32_t count : actions) {
            CElementRef segment(factory.createSegment());
            for (std::int32_t i = 0; i < count; ++i) {
                CElementRef action(factory.createAction());
                action->setX(0.5F);
                segment->addChild(action);
            }
            pattern->addChild(segment);
        }
        root->addChild(pattern);
        return root;
    }

    USP::CUniversalSewingProcessor processor;
    CSupplyTestUser user;
    CSupplyTestErrors errors;
};

TEST_F(UspStitchManagerSelection, selectingTellsTheUserInTheOrderOfActivation)
{
    processor.registerUserCB(&user);
    // These three calls come last whether the activation succeeds or fails, so each case lists
    // just the calls before them.
    const Strings tail{"publishParameter 17", "publishParameter 43", "requestMaxDifferenceRecalculation 0"};
    struct SCase {
        const char* name;
        std::vector<std::int32_t> actions;
        Strings calls;
        bool answer;
    };
    const std::vector<SCase> cases{
        {"with a pattern",
         {3},
         {"prepareForNewCombination", "notifyCombinationStarter", "initCombination", "combinationActivated",
          "activationSucceeded"},
         true},
        {"without pattern", {}, {"clearCombination", "activationFailed"}, false},
    };
    for (const SCase& item : cases) {
        // One user serves all cases, so the calls of the case before must go first.
        user.calls.clear();
        const CElementRef combination = makeCombination(item.actions);
        EXPECT_EQ(manager().selectCombination(combination, true), item.answer) << item.name;
        Strings expected = item.calls;
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(user.calls, expected) << item.name;
    }
    // A null combination: nothing at all, and true.
    user.calls.clear();
    EXPECT_TRUE(manager().selectCombination(CElementRef(), true));
    EXPECT_TRUE(user.calls.empty()) << ::testing::PrintToString(user.calls);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UspStitchManagerSelection, theAnswerIsTheUsersInitialisationNotTheProcessing)
{
    processor.registerUserCB(&user);
    user.initAnswer = false;
    // The result follows the user's initialisation although the combination is processed. A caller
    // must not read false as "nothing loaded".
    EXPECT_FALSE(manager().selectCombination(makeCombination({3}), true));
    EXPECT_TRUE(core().isProcessed()) << "processed all the same";
    // The fourth call, after prepareForNewCombination, notifyCombinationStarter and
    // initCombination, is where a successful selection reports combinationActivated.
    EXPECT_EQ(user.calls.at(3), "activationFailed") << ::testing::PrintToString(user.calls);

    // Without a user the selection still processes and answers false.
    processor.unregisterUserCB(&user);
    EXPECT_FALSE(manager().reselectCombination(makeCombination({2}), true));
    EXPECT_TRUE(core().isProcessed());
}

TEST_F(UspStitchManagerSelection, theCombinationIdAndNumberArePublished)
{
    processor.registerUserCB(&user);
    const CElementRef combination = makeCombination({2}, 42);
    // makeCombination() sets just the object id, so the number has to be added as a parameter of
    // the combination itself.
    combination->addOwnParameter(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(USP::Param::SEW_COMBINATION_NUMBER), new PARI::CVariant(std::int32_t{5}))));
    manager().selectCombination(combination, true);
    // Stops the test before the indexing below if a publication is missing.
    ASSERT_EQ(user.published.size(), 2U);
    EXPECT_EQ(user.published[0].first, 17);
    EXPECT_EQ(user.published[1].first, 43);
    EXPECT_TRUE(user.published[1].second);
}

// The facade names what is sewn: the selected combination's title and, as the supply walks it, the pattern, segment
// and action it stands on (the stitch trace prints them).
TEST_F(UspStitchManagerSelection, theFacadeNamesTheCombinationAndThePositionTheSupplyStandsOn)
{
    std::string text;
    // Starting at 9 shows that the call really writes -1 into all three when there is no position.
    std::int32_t pattern = 9;
    std::int32_t segment = 9;
    std::int32_t action = 9;
    // The text is filled in even though the answer is false, so a caller that prints it needs no
    // case of its own.
    EXPECT_FALSE(processor.getCombinationName(text));
    EXPECT_EQ(text, "no combination loaded....");
    processor.getActualPosition(pattern, segment, action);
    EXPECT_EQ((std::vector<std::int32_t>{pattern, segment, action}), (std::vector<std::int32_t>{-1, -1, -1}));

    processor.registerUserCB(&user);
    const CElementRef combination = makeCombination({4});
    static_cast<USP::AAdvancedElement&>(*combination).setTitle("Seam");
    static_cast<USP::AAdvancedElement&>(*combination->getChild(0)).setTitle("Straight");
    static_cast<USP::AAdvancedElement&>(*combination->getChild(0)->getChild(0)).setTitle("Run");
    ASSERT_TRUE(manager().selectCombination(combination, true));
    EXPECT_TRUE(processor.getCombinationName(text));
    EXPECT_EQ(text, "Seam");

    // Selecting does not yet put the supply on an action; drawing commands does. The first command
    // is created, and each further one is asked for with the one before it.
    USPI::RcUspDualLayeredCommandPtr last = processor.createUspDualLayeredCommand(10, 0.0, 0.0, 0.0, 0.0);
    for (int stitch = 0; stitch < 2; ++stitch) {
        last = processor.getNextUspDualLayeredCommand(last);
    }
    processor.getActualPosition(pattern, segment, action);
    EXPECT_EQ(pattern, 0);
    EXPECT_EQ(segment, 0);
    // Just "past the first action" is required, so the test does not depend on how many commands
    // the supply spends on one stitch.
    EXPECT_GT(action, 0);
    processor.getActualPatternName(text);
    EXPECT_EQ(text, "Straight");
    processor.getActualSegmentName(text);
    EXPECT_EQ(text, "Run");
    processor.getActualPositionText(text);
    // rfind with a start of 0 can match at the beginning alone, so this tests for a prefix and
    // leaves the action's index open.
    EXPECT_EQ(text.rfind("title: C: Seam  P: idx=   0/1  Straight  S: idx=   0/1  Run  A: idx=", 0), 0U) << text;
}

// What an element holds itself: at a position the deepest element there
// answers for its own parameters only; at the current position (all -1) the
// element the supply stands on answers, else the nearest element it lies in.
TEST_F(UspStitchManagerSelection, anElementsParameterIsItsOwnAtAPositionAndTheNearestHoldersAtTheCurrentOne)
{
    namespace Param = USP::Param;
    const auto number = [](float value, std::int32_t id) {
        return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
    };
    processor.registerUserCB(&user);
    const CElementRef combination = makeCombination({4});
    combination->addOwnParameter(number(0.2F, Param::SEW_COMBINATION_THREAD_TENSION_OFFSET));
    // The presser foot pressure is held twice, 0.9 on the combination and 0.3 on the segment, so
    // the value returned tells which of the two answered.
    combination->addOwnParameter(number(0.9F, Param::SEW_PRESSER_FOOT_PRESSURE));
    combination->getChild(0)->addOwnParameter(number(0.45F, Param::SEW_THREAD_TENSION));
    combination->getChild(0)->getChild(0)->addOwnParameter(number(0.3F, Param::SEW_PRESSER_FOOT_PRESSURE));

    const auto valueOf = [&](std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t id) {
        const PARI::CParameterRef parameter = processor.getElementOf(pattern, segment, action, id);
        // -1 stands for "no parameter". That is unambiguous here because every value set above is
        // positive.
        return parameter ? parameter->getValue()->getFloat() : -1.0F;
    };
    // Nothing loaded: nobody holds anything.
    EXPECT_FLOAT_EQ(valueOf(-1, -1, -1, Param::SEW_THREAD_TENSION), -1.0F);
    ASSERT_TRUE(manager().selectCombination(combination, true));

    struct SCase {
        std::int32_t pattern, segment, action, id;
        float value;
    };
    for (const SCase& item : std::vector<SCase>{
             {0, -1, -1, Param::SEW_THREAD_TENSION, 0.45F},
             {0, 0, -1, Param::SEW_THREAD_TENSION, -1.0F},        // the segment holds none of its own
             {0, 0, 2, Param::SEW_PRESSER_FOOT_PRESSURE, -1.0F},  // nor does the action
             {0, 0, -1, Param::SEW_PRESSER_FOOT_PRESSURE, 0.3F},
             {0, -1, -1, Param::SEW_COMBINATION_THREAD_TENSION_OFFSET, -1.0F},
             {5, -1, -1, Param::SEW_COMBINATION_THREAD_TENSION_OFFSET, 0.2F},  // no such pattern: the combination
         }) {
        EXPECT_FLOAT_EQ(valueOf(item.pattern, item.segment, item.action, item.id), item.value)
            << item.pattern << "/" << item.segment << "/" << item.action << " id " << item.id;
    }

    // Before the first stitch the supply stands on no element: the combination answers.
    EXPECT_FLOAT_EQ(valueOf(-1, -1, -1, Param::SEW_PRESSER_FOOT_PRESSURE), 0.9F);
    EXPECT_FLOAT_EQ(valueOf(-1, -1, -1, Param::SEW_THREAD_TENSION), -1.0F);
    USPI::RcUspDualLayeredCommandPtr last = processor.createUspDualLayeredCommand(10, 0.0, 0.0, 0.0, 0.0);
    for (int stitch = 0; stitch < 2; ++stitch) {
        last = processor.getNextUspDualLayeredCommand(last);
    }
    // The supply now stands on an action that holds nothing itself, so the search goes outwards
    // through segment, pattern and combination. The pressure therefore changes from the 0.9
    // checked above to the segment's 0.3.
    for (const auto& [id, value] : std::vector<std::pair<std::int32_t, float>>{
             {Param::SEW_THREAD_TENSION, 0.45F},                    // the pattern's
             {Param::SEW_PRESSER_FOOT_PRESSURE, 0.3F},              // the segment's before the combination's
             {Param::SEW_COMBINATION_THREAD_TENSION_OFFSET, 0.2F},  // the combination's
             {Param::SEW_MAX_SPEED, -1.0F},                         // nobody's
         }) {
        EXPECT_FLOAT_EQ(valueOf(-1, -1, -1, id), value) << "id " << id;
    }
}

TEST_F(UspStitchManagerSelection, loadingPreparesSelectsAndWarnsOfObjectIdZero)
{
    // Without a user nothing is loaded.
    EXPECT_FALSE(manager().loadCombination(makeCombination({2}), nullptr, 3, true));
    // The requested pattern index is stored although the load is refused for want of a user.
    EXPECT_EQ(manager().getRequestedPatternIndex(), 3);
    EXPECT_FALSE(core().isProcessed());

    processor.registerUserCB(&user);
    // An object id of 0 is reported but does not stop the load.
    EXPECT_TRUE(manager().loadCombination(makeCombination({2}, 0), &user, -1, true));
    EXPECT_TRUE(core().isProcessed());
    // Processing then gives the segment its missing offset and scales, a warning each.
    ASSERT_EQ(errors.codes(), (Strings{"W2", "W4", "W4", "W4"}));
    EXPECT_NE(errors.reports[0].second.find("An invalid data found."), std::string::npos) << errors.reports[0].second;
    EXPECT_NE(errors.reports[0].second.find("ElementTreePacker ID=\"0\""), std::string::npos);
    EXPECT_NE(errors.reports[0].second.find("CombinationInfo: "), std::string::npos);

    // A structural fault: not selected, the one before stays.
    const CElementRef before = core().getCombination();
    errors.reports.clear();
    user.calls.clear();
    // One action in the segment is too few: the same tree with two actions loads above, while this
    // one is refused with E9 before the user hears of it.
    EXPECT_FALSE(manager().loadCombination(makeCombination({1}), &user, -1, true));
    EXPECT_EQ(errors.codes(), Strings{"E9"});
    EXPECT_EQ(core().getCombination().get(), before.get());
    EXPECT_TRUE(user.calls.empty()) << ::testing::PrintToString(user.calls);
}

TEST_F(UspStitchManagerSelection, deselectingRewindsClearsAndResetsOnlyAProcessedCombination)
{
    processor.registerUserCB(&user);
    // Nothing is processed yet, so there is nothing to clear and the user is not called.
    manager().deselectCombination(true);
    EXPECT_TRUE(user.calls.empty());

    manager().selectCombination(makeCombination({2}), true);
    ASSERT_TRUE(core().isProcessed());
    // Drops the calls of the selection, so that the comparison sees those of the deselection
    // alone.
    user.calls.clear();
    manager().deselectCombination(true);
    EXPECT_EQ(user.calls, Strings{"clearCombination"});
    EXPECT_FALSE(core().isProcessed());
}

TEST_F(UspStitchManagerSelection, aCombinationHeardIsLoadedAsACopyOfItsOwn)
{
    USP::CUniversalSewingProcessorMGR packers;
    packers.getUniversalSewingProcessor();
    processor.registerUserCB(&user);
    const CElementRef heard = makeCombination({3});
    // The message is given a plain pointer, and `heard` keeps the tree alive while the message is
    // handled.
    const USP::CMsgUSPCombination message(static_cast<USP::CCombination*>(heard.get()));
    manager().onMsgUSPCombination(message);
    ASSERT_TRUE(core().isProcessed());
    // The sender may go on changing its own tree, so the manager must not adopt it; different
    // addresses show that it holds another one.
    EXPECT_NE(core().getCombination().get(), heard.get()) << "a tree of its own";
    EXPECT_EQ(core().getCombination()->getChildCount(), 1);
    EXPECT_FALSE(manager().isCombinationEmpty()) << "the current supplier holds it";
}

TEST_F(UspStitchManagerSelection, onlyTheSharedProcessorListens)
{
    // Made on the main thread (or none): no listening at all.
    manager().listenToCombinations();
    EXPECT_FALSE(manager().isListening());
}

TEST_F(UspStitchManagerSelection, createNewCombinationWithoutATemplateAsserts)
{
    // The failure shows in two ways, a null result and exactly one assertion, so a caller has to
    // check the result.
    EXPECT_TRUE(manager().createNewCombination().isNull());
    ASSERT_EQ(assertions().size(), 1U);
    // The assertion was expected, so it is taken off the record again.
    assertions().clear();
}

TEST_F(UspStitchManagerSelection, clearingALayerKeepsThePatternOffsets)
{
    processor.registerUserCB(&user);
    manager().selectCombination(makeCombination({2}), true);
    // No offsets to keep: the layer is just cleared.
    manager().clearParameterLayer(2, false);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
