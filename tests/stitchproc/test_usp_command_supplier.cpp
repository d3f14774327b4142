// The command supply: both conversions, the last two commands it keeps, the updated commands, the generator switches, the securing requests and the callback relays.
#include "SupplyTestUser.h"

#include "USP/CCommand.h"
#include "USP/CCommandList.h"
#include "USP/CProcessor.h"
#include "USP/CSecuringCompiler.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003CommandSupplier.h"
#include "USP/CUsp2003Manager.h"
#include "USP/CUspDualLayeredCommand.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using stitchproctest::CSupplyTestUser;
using USP::CCommand;
using USP::CUsp2003CommandSupplier;
using USP::RcCommandPtr;
using USPI::RcUspDualLayeredCommandPtr;
using Strings = std::vector<std::string>;

// Hands out the commands it is given, one per request, and the update list.
class CScriptedGenerator : public USP::ISwcCommandGenerator {
public:
    // Handed out from the front, one per request; once it is empty every further request gets a
    // null command.
    std::vector<RcCommandPtr> next;
    // Copied into the caller's list on each request and never consumed, so repeated requests see
    // the same content.
    USP::CCommandList updated;
    // Returned whatever has been appended, so a test can combine a refusal with a list that still
    // holds a command.
    bool updateAnswer{true};
    // The log of requests in order. An entry carries the type of the previous command, which lets
    // a test see what the supplier handed over.
    std::vector<std::string> calls;

    // Logs the request and then takes the command from the overload without arguments. That
    // overload writes no entry itself, so one request gives one entry.
    RcCommandPtr getNextCommand(const RcCommandPtr& previous) override
    {
        calls.push_back(previous ? "next after " + std::to_string(previous->getType()) : "next");
        return getNextCommand();
    }
    RcCommandPtr getNextCommand() override
    {
        // Stays null when the queue is empty, which is how a generator says it has no more
        // commands.
        RcCommandPtr command;
        if (!next.empty()) {
            command = next.front();
            next.erase(next.begin());
        }
        return command;
    }
    // Appends to the caller's list without clearing it and ignores the other arguments.
    bool getUpdatedCommands(USP::CCommandList& commands, bool, const RcCommandPtr&, std::int32_t, std::int32_t) override
    {
        for (const RcCommandPtr& command : updated) {
            commands.pushBack(command);
        }
        return updateAnswer;
    }
    void deactivate() override { calls.emplace_back("deactivate"); }
};

// Builds a command with just the type, the absolute X and the Y feed free. Stroke and X feed are
// zero and the needle bounds are fixed at -4.5 and 4.5.
RcCommandPtr sewCommand(std::int32_t type, double x, double ffy)
{
    return CCommand::create(type, x, 0.0, ffy, -4.5, 4.5, 0.0);
}

// A last command for requests where at most its type or break matters; type 10 comes through the
// conversions unchanged.
RcUspDualLayeredCommandPtr dualCommand(std::int32_t type = 10)
{
    return USP::CUspDualLayeredCommand::create(type, 0.0, 0.0, 1.0, 0.0, 0.0, false);
}

// Gives each test its own processor, user and scripted generator. The global switch and the
// current value table are shared by the whole process, so they are put back after each test.
class UspCommandSupplierTable : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // GoogleTest constructs the fixture's members before this runs, so the processor already
        // exists when the switch goes on.
        USP::CProcessor::setGlobalSwitch(true);
    }
    void TearDown() override
    {
        // The processor outlives the user, because members are destroyed in reverse order of
        // declaration. Unregistering here keeps it from holding a pointer to a destroyed user. It
        // also runs for tests that never registered one.
        processor.unregisterUserCB(&user);
        // Storing a parameter without a value makes that id unset again. Without this, a mode or
        // amount stored by one test would still be there for the next one.
        for (const std::int32_t id : {398, 578, 579, 580, 620, 621, 622}) {
            PARI::CCurrentValueTable::getInstance().store(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id))));
        }
        USP::CProcessor::setGlobalSwitch(false);
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    // A reference into the processor's own root, so generator selections made through it last for
    // the whole test.
    CUsp2003CommandSupplier& supplier() { return processor.getRoot().getCommandSupplier(); }
    // The scripted generator made current in place of the regular one.
    void useScripted() { supplier().useGenerator(&scripted); }

    // Declared first and therefore destroyed last; TearDown has to detach the user for that
    // reason.
    USP::CUniversalSewingProcessor processor;
    CSupplyTestUser user;
    CScriptedGenerator scripted;
};

// Conversion A is static and needs no supplier state, so this test selects no generator.
TEST_F(UspCommandSupplierTable, conversionAKeepsTheMoveTypeAndTheFlags)
{
    struct SCase {
        std::int32_t type;
        std::int32_t expected;
    };
    // Types 10 and 11 pass unchanged, while the sewing types 4, 5 and 8 all come out as 10.
    for (const SCase item : {SCase{11, 11}, SCase{10, 10}, SCase{4, 10}, SCase{5, 10}, SCase{8, 10}}) {
        EXPECT_EQ(CUsp2003CommandSupplier::makeDualLayeredCommand(sewCommand(item.type, 1.0, 2.0))->getCommandType(),
                  item.expected)
            << item.type;
    }
    // Only breaks 1 to 3 survive. The values 0, 4 and -1 cover both sides of that range and all
    // give 0.
    for (const std::int32_t mode : {0, 1, 2, 3, 4, -1}) {
        RcCommandPtr command = sewCommand(4, 0.0, 0.0);
        command->setMyBreakAtEnd(mode);
        EXPECT_EQ(CUsp2003CommandSupplier::makeDualLayeredCommand(command)->getBreakAtEnd(),
                  (mode >= 1 && mode <= 3) ? mode : 0)
            << mode;
    }
    // Each measure has a different value, so two swapped fields would show: X 1.25, stroke 0.5, Y
    // feed 2.0, X feed 0.75.
    RcCommandPtr command = CCommand::create(4, 1.25, 0.5, 2.0, -4.5, 4.5, 0.75);
    command->setMyAngle(30.0);
    // Comes out under another name: the null stitch flag is read back through isPaired.
    command->setMyIsNullStitch(true);
    command->setMyHasMoreSplitParts(true);
    command->setMyIsFading(true);
    command->setMyThreadTension(3.5F);
    const RcUspDualLayeredCommandPtr dual = CUsp2003CommandSupplier::makeDualLayeredCommand(command);
    EXPECT_DOUBLE_EQ(dual->getAbsoluteX(), 1.25);
    EXPECT_DOUBLE_EQ(dual->getAbsoluteXStroke(), 0.5);
    EXPECT_DOUBLE_EQ(dual->getFabricFeedY(), 2.0);
    EXPECT_DOUBLE_EQ(dual->getFabricFeedX(), 0.75);
    EXPECT_DOUBLE_EQ(dual->getAngle(), 30.0);
    EXPECT_TRUE(dual->isPaired());
    EXPECT_TRUE(dual->getHasMoreSplitParts());
    EXPECT_TRUE(dual->getIsFading());
    // Read before the flag is set below, which shows that having more split parts does not by
    // itself make a stitch-in-stitch.
    EXPECT_FALSE(dual->getIsStitchInStitch());
    EXPECT_FLOAT_EQ(dual->getThreadTension(), 3.5F);

    // Stitch-in-stitch from the split part or from a forcing parameter.
    command->setMyIsStitchInStitch(true);
    EXPECT_TRUE(CUsp2003CommandSupplier::makeDualLayeredCommand(command)->getIsStitchInStitch());
    // A fresh command without the split part's flag, so only parameter 706 with the value true can
    // bring the result about.
    RcCommandPtr forced = sewCommand(4, 0.0, 0.0);
    forced->setParameter(PARI::CParameterRef(new PARI::CParameter(706, new PARI::CVariant(true))));
    EXPECT_TRUE(CUsp2003CommandSupplier::makeDualLayeredCommand(forced)->getIsStitchInStitch());
    EXPECT_TRUE(CUsp2003CommandSupplier::makeDualLayeredCommand(RcCommandPtr()).isNull());
}

// The same move is converted twice, so every difference between the two results comes from the
// second argument alone.
TEST_F(UspCommandSupplierTable, conversionBClampsTheNeedleAndSewsUnlessFetching)
{
    RcUspDualLayeredCommandPtr move = USP::CUspDualLayeredCommand::create(11, 6.0, 1.0, 2.0, 0.5, 0.0, false);
    // Outside 1 to 3, so this direction of the conversion also has to turn it into 0.
    move->setBreakAtEnd(5);
    move->setIsFading(true);
    // With true the command is being fetched: type 11 and the fading flag are kept.
    const RcCommandPtr fetched = CUsp2003CommandSupplier::makeSewCommand(move, true);
    EXPECT_EQ(fetched->getType(), 11);
    EXPECT_DOUBLE_EQ(fetched->getMyMinAbsoluteX(), -4.5);
    EXPECT_DOUBLE_EQ(fetched->getMyMaxAbsoluteX(), 4.5);
    EXPECT_EQ(fetched->getMyBreakAtEnd(), 0);
    EXPECT_TRUE(fetched->getMyIsFading());
    // With false the move becomes a sewing command: type 11 turns into 10 and the fading flag is
    // dropped.
    const RcCommandPtr start = CUsp2003CommandSupplier::makeSewCommand(move, false);
    EXPECT_EQ(start->getType(), 10);
    EXPECT_FALSE(start->getMyIsFading());
}

TEST_F(UspCommandSupplierTable, theNextCommandKeepsTheLastTwo)
{
    // Has to come before the first request, since construction leaves the regular generator
    // current.
    useScripted();
    // The two differ in type and X, so the kept commands can be told apart later: 0.5 is the older
    // one, 1.0 the newer.
    scripted.next = {sewCommand(4, 0.5, 1.0), sewCommand(11, 1.0, 2.0)};

    // The supplier returns before it reaches the generator, so both scripted commands are still
    // queued afterwards.
    EXPECT_TRUE(supplier().getNextUspDualLayeredCommand(RcUspDualLayeredCommandPtr()).isNull());
    EXPECT_TRUE(scripted.calls.empty()) << "a null last command asks nothing";

    // The type 11 passed in shows up in the log as "next after 11". The scripted type 4 is
    // returned as 10, which is why the second entry reads "next after 10".
    const RcUspDualLayeredCommandPtr first = supplier().getNextUspDualLayeredCommand(dualCommand(11));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->getCommandType(), 10);
    const RcUspDualLayeredCommandPtr second = supplier().getNextUspDualLayeredCommand(first);
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second->getCommandType(), 11);
    EXPECT_EQ(scripted.calls, (Strings{"next after 11", "next after 10"}));

    // The generator has no more: null, and the two kept stay.
    EXPECT_TRUE(supplier().getNextUspDualLayeredCommand(second).isNull());
    RcUspDualLayeredCommandPtr previous;
    RcUspDualLayeredCommandPtr last;
    // The generator agrees but adds no commands, so both outputs are filled from the two kept
    // ones. The empty answer just before has not pushed either of them out.
    ASSERT_TRUE(supplier().getUpdatedDualLayeredCommands(previous, last, 0, second, 0, 0));
    ASSERT_FALSE(previous.isNull());
    ASSERT_FALSE(last.isNull());
    // Equal in value but a different object, so a caller that changes the result does not change
    // the command handed out earlier.
    EXPECT_NE(previous.get(), first.get()) << "copies";
    EXPECT_DOUBLE_EQ(previous->getAbsoluteX(), 0.5);
    EXPECT_DOUBLE_EQ(last->getAbsoluteX(), 1.0);
    EXPECT_EQ(last->getCommandType(), 11);
}

TEST_F(UspCommandSupplierTable, updatedCommandsComeFromTheGeneratorWhereItGivesThem)
{
    useScripted();
    scripted.next = {sewCommand(4, 0.5, 1.0), sewCommand(4, 1.0, 1.0)};
    const RcUspDualLayeredCommandPtr first = supplier().getNextUspDualLayeredCommand(dualCommand());
    // The result is not needed; the call is there so that two commands are kept, with X 0.5 and
    // 1.0.
    supplier().getNextUspDualLayeredCommand(first);

    // One updated command is enough for the previous output only. It replaces the kept 0.5 with
    // 2.0, while the last output falls back to the kept 1.0.
    scripted.updated.pushBack(sewCommand(4, 2.0, 1.0));
    RcUspDualLayeredCommandPtr previous;
    RcUspDualLayeredCommandPtr last;
    ASSERT_TRUE(supplier().getUpdatedDualLayeredCommands(previous, last, 0, first, 0, 0));
    EXPECT_DOUBLE_EQ(previous->getAbsoluteX(), 2.0);
    EXPECT_DOUBLE_EQ(last->getAbsoluteX(), 1.0) << "the kept last one";

    // The generator still appends its command but answers false, and that answer decides: the call
    // fails and writes no output. One pointer can therefore serve as both outputs.
    scripted.updateAnswer = false;
    RcUspDualLayeredCommandPtr untouched;
    EXPECT_FALSE(supplier().getUpdatedDualLayeredCommands(untouched, untouched, 0, first, 0, 0));
    EXPECT_TRUE(untouched.isNull());
}

TEST_F(UspCommandSupplierTable, constructionEndsOnTheRegularGeneratorWithNothingRemembered)
{
    // Checked before anything is selected, as each selection changes the current generator.
    EXPECT_EQ(supplier().getCurrentGenerator(), &supplier().getRegularSupplier());
    EXPECT_FALSE(supplier().restoreRememberedGenerator());

    // Remembered and restored: the restore answers its start command's
    // answer (none given: false), and the remembered one is current again.
    supplier().selectAddOnGenerator();
    // With true, the generator current at this moment, the add-on one, is remembered before the
    // switch.
    supplier().selectRegularGenerator(true);
    EXPECT_EQ(supplier().getCurrentGenerator(), &supplier().getRegularSupplier());
    EXPECT_FALSE(supplier().restoreRememberedGenerator());
    // Tells the two false answers apart: the first restore had nothing to restore, the second did
    // switch back.
    EXPECT_EQ(supplier().getCurrentGenerator(), &supplier().getAddOnStitches());
}

TEST_F(UspCommandSupplierTable, theRegularGeneratorWithoutRememberingMarksTheTcInsertFalse)
{
    // Registered before the insert, because the true for 401 is published during that call.
    processor.registerUserCB(&user);
    supplier().insertSecuringStitchesOnTc(dualCommand());
    EXPECT_EQ(supplier().getCurrentGenerator(), &supplier().getAddOnStitches());
    supplier().selectRegularGenerator(false);
    // The insert publishes true and the return to the regular generator publishes false, once each
    // and in that order.
    EXPECT_EQ(user.published, (std::vector<std::pair<std::int32_t, bool>>{{401, true}, {401, false}}));
    EXPECT_EQ(supplier().getCurrentGenerator(), &supplier().getRegularSupplier());
}

TEST_F(UspCommandSupplierTable, securingModesTakeTheirDefaultsWhenUnset)
{
    // With a user registered, an empty published list really means that the request published
    // nothing.
    processor.registerUserCB(&user);
    // Neither securing combination is loaded: each request still makes the
    // add-on generator current once, and only the TC request publishes.
    supplier().handleSecuringRequest(dualCommand(), dualCommand(),
                                     PARI::CParameterRef(new PARI::CParameter(578, new PARI::CVariant(true))));
    EXPECT_TRUE(supplier().getAddOnStitches().isStarted());
    EXPECT_EQ(supplier().getCurrentGenerator(), &supplier().getAddOnStitches());
    EXPECT_TRUE(user.published.empty());

    // Refused requests: first id 620 without a value, then id 399, which has a value but is
    // answered false as well.
    EXPECT_FALSE(
        supplier().handleSecuringRequest(dualCommand(), dualCommand(), PARI::CParameterRef(new PARI::CParameter(620))));
    EXPECT_FALSE(supplier().handleSecuringRequest(
        dualCommand(), dualCommand(), PARI::CParameterRef(new PARI::CParameter(399, new PARI::CVariant(1)))));
}

// A securing combination: one pattern, one segment repeated `repeat` times.
USP::CElementRef securingCombination(USP::CElementFactory& factory, std::int32_t repeat)
{
    // The nesting matters to the checks: child 0 of the root is the pattern, and child 0 of the
    // pattern is the segment.
    USP::CElementRef root(factory.createCombination());
    USP::CElementRef pattern(factory.createPattern());
    USP::CElementRef segment(factory.createSegment());
    // Added as an own parameter, since valueOf looks only at the element's own parameters.
    segment->addOwnParameter(PARI::CParameterRef(new PARI::CParameter(
        24, new PARI::CVariant(repeat), new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(std::int32_t{100}))));
    segment->addChild(USP::CElementRef(factory.createAction()));
    segment->addChild(USP::CElementRef(factory.createAction()));
    pattern->addChild(segment);
    root->addChild(pattern);
    return root;
}

// Answers -1 both for a missing parameter and for one without a value. The tests write no negative
// values, so -1 reliably means that nothing was set.
std::int32_t valueOf(USP::AElement* element, std::int32_t id)
{
    const PARI::CParameterRef parameter = element->findOwnParameter(id);
    return PARI::isParameterValueSet(parameter) ? parameter->getValue()->getLong() : -1;
}

// Writes to the table shared by the process; TearDown clears the ids used with it.
void setCurrent(std::int32_t id, std::int32_t value)
{
    PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                             new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(std::int32_t{100}))));
}

TEST_F(UspCommandSupplierTable, eachSecuringRequestTakesItsCombinationAndAmount)
{
    // One request per row: the mode in force, which of the two requests is made, and which
    // combination must receive which amount.
    struct SCase {
        const char* name;
        std::int32_t modeId;  // -1: unset
        std::int32_t mode;
        bool footControl;
        bool expectInLine;
        std::int32_t amountId;
        // The amount set, and the repeat count the chosen combination gets.
        std::int32_t amount;
        // Equals the amount except where the amount exceeds the maximum repeat count.
        std::int32_t kept;
    };
    constexpr std::int32_t kMax = USP::CSecuringCompiler::kMaxRepeatCount;
    // An unset mode picks the on-position combination; mode 2 for the foot control and mode 1 on
    // demand pick the in-line one. Each choice reads its own amount id, for example 580 for on
    // demand unset and 579 for on demand 1. The last row asks for 100000 and gets kMax.
    const std::vector<SCase> cases{
        {"foot control unset", -1, 0, true, false, 621, 7, 7},
        {"foot control 2", 620, 2, true, true, 622, 7, 7},
        {"on demand unset", -1, 0, false, false, 580, 7, 7},
        {"on demand 1", 578, 1, false, true, 579, 7, 7},
        {"on demand 1, above the maximum", 578, 1, false, true, 579, 100000, kMax},
    };
    USP::CElementFactory& factory = *processor.getRoot().getElementFactory();
    for (const SCase& item : cases) {
        // Built anew for each row because the request writes into the chosen combination. Both
        // begin with repeat count 1, which differs from every expected amount of 7.
        const USP::CElementRef inLine = securingCombination(factory, 1);
        const USP::CElementRef onPosition = securingCombination(factory, 1);
        processor.getRoot().getStitchManager().setSecuringStitches(inLine, onPosition);
        // Clears the modes a former row has stored, so the rows do not depend on their order.
        for (const std::int32_t id : {578, 620}) {
            PARI::CCurrentValueTable::getInstance().store(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id))));
        }
        if (item.modeId >= 0) {
            setCurrent(item.modeId, item.mode);
        }
        setCurrent(item.amountId, item.amount);
        // The former row's request left the add-on generator started; clearing the flag lets each
        // row begin alike.
        supplier().getAddOnStitches().setStarted(false);
        RcUspDualLayeredCommandPtr last = dualCommand();
        // Set on the last command only, so the 2 found later in parameter 98 of the pattern must
        // come from it and not from the next command.
        last->setBreakAtEnd(2);
        if (item.footControl) {
            supplier().insertSecuringStitchesOnFootControlBackwards(last, dualCommand(), {});
        } else {
            supplier().insertSecuringStitchesOnDemand(last, dualCommand(), {});
        }
        const USP::CElementRef& chosen = item.expectInLine ? inLine : onPosition;
        const USP::CElementRef& other = item.expectInLine ? onPosition : inLine;
        EXPECT_EQ(valueOf(chosen->getChild(0)->getChild(0), 24), item.kept) << item.name;
        EXPECT_EQ(valueOf(chosen->getChild(0), 98), 2) << item.name << ": the break of the last command";
        // The combination not chosen must stay as built: repeat count 1 and no parameter 98.
        EXPECT_EQ(valueOf(other->getChild(0)->getChild(0), 24), 1) << item.name;
        EXPECT_EQ(valueOf(other->getChild(0), 98), -1) << item.name;
        EXPECT_EQ(supplier().getCurrentGenerator(), &supplier().getAddOnStitches()) << item.name;
    }
    // Replaces the last row's pair with null references, so the stitch manager no longer holds on
    // to them.
    processor.getRoot().getStitchManager().setSecuringStitches({}, {});
}

TEST_F(UspCommandSupplierTable, tieUpValueZeroHandsAnEmptyListAndOthersOutsideDoNothing)
{
    // The list needs at least one command, otherwise hasCommandList could not show the difference
    // between value 7 and value 0.
    USP::CCommandList old;
    old.pushBack(sewCommand(4, 0.0, 1.0));
    supplier().getTieUpStitches().setCommandList(old);
    ASSERT_TRUE(supplier().getTieUpStitches().hasCommandList());

    supplier().selectTieUpStitches(PARI::CParameterRef(new PARI::CParameter(394, new PARI::CVariant(7))));
    EXPECT_TRUE(supplier().getTieUpStitches().hasCommandList()) << "7 does nothing at all";
    // Zero is a request of its own: it swaps the stored list for an empty one, so hasCommandList
    // turns false.
    supplier().selectTieUpStitches(PARI::CParameterRef(new PARI::CParameter(394, new PARI::CVariant(0))));
    EXPECT_FALSE(supplier().getTieUpStitches().hasCommandList());

    // Nothing to tie up: it does not start.
    EXPECT_FALSE(supplier().startTieUpStitches(0, dualCommand()));
    // A finish that writes results gives 0.0 here, as the next test shows, so -1.0 reveals whether
    // the output was touched.
    double first = -1.0;
    double second = -1.0;
    EXPECT_FALSE(supplier().finishTieUpStitches(first, second));
    EXPECT_DOUBLE_EQ(first, -1.0);
}

// Follows one list through its order of calls: set the list, start, a refused second start, then
// finish.
TEST_F(UspCommandSupplierTable, aTieUpListStartsOnceAndFinishesWithItsValues)
{
    USP::CCommandList list;
    list.pushBack(sewCommand(4, 0.0, 1.0));
    supplier().getTieUpStitches().setCommandList(list);
    EXPECT_TRUE(supplier().startTieUpStitches(0, dualCommand()));
    EXPECT_EQ(supplier().getCurrentGenerator(), &supplier().getTieUpStitches());
    ASSERT_FALSE(supplier().getTieUpStitches().getReturnCommand().isNull()) << "a copy of the last command";
    // The first start has made the generator active, and a second one is refused until it is
    // finished.
    EXPECT_FALSE(supplier().startTieUpStitches(0, dualCommand())) << "already active";
    double first = -1.0;
    double second = -1.0;
    // Succeeds because the generator was started: it replaces the -1.0 with 0.0 and clears the
    // started flag.
    EXPECT_TRUE(supplier().finishTieUpStitches(first, second));
    EXPECT_DOUBLE_EQ(first, 0.0);
    EXPECT_FALSE(supplier().getTieUpStitches().isStarted());
}

TEST_F(UspCommandSupplierTable, theCallbacksAreRelayedOnlyToAUser)
{
    PARI::CRwParamSet parameters;
    parameters.insertParameter(PARI::CParameterRef(new PARI::CParameter(17)));
    parameters.insertParameter(PARI::CParameterRef(new PARI::CParameter(18)));
    // Without a user the relays answer 0 and publishing has no effect.
    EXPECT_EQ(supplier().onCommandListFinished(), 0);
    EXPECT_EQ(supplier().onRegularSewingStarted(), 0);
    supplier().publishParameters(parameters);
    processor.registerUserCB(&user);
    // From here on the answers, 11 and later 13, are the user's own return values passed back
    // through the supplier.
    EXPECT_EQ(supplier().onCommandListFinished(), 11);
    supplier().onBackSteppingStarted();
    EXPECT_EQ(supplier().onRegularSewingStarted(), 13);
    // Reaches the user as a request to change parameter 56.
    supplier().resetParameter(56, 1.0);
    supplier().publishParameters(parameters);
    // Comparing the whole list also proves that the calls made before registration were not
    // delivered later: 17 and 18 appear once, though they were published twice.
    EXPECT_EQ(user.calls, (Strings{"relayDistributorRequest1", "relayDistributorRequest2", "relayDistributorRequest3",
                                   "requestParameterChange 56", "publishParameter 17", "publishParameter 18"}));
}

// Runs the whole chain, from a loaded combination through the regular generator to the public call
// on the processor, without the scripted generator.
TEST_F(UspCommandSupplierTable, theRegularGeneratorHandsOutTheProcessedCombinationThroughTheFacade)
{
    USP::CElementFactory& factory = *processor.getRoot().getElementFactory();
    USP::CElementRef root(factory.createCombination());
    root->setObjectId(3);
    USP::CElementRef pattern(factory.createPattern());
    USP::CElementRef segment(factory.createSegment());
    // Each action has a Y of 1.0, so sewn commands can be recognised by a Y feed other than zero.
    for (std::int32_t i = 0; i < 4; ++i) {
        USP::CElementRef action(factory.createAction());
        action->setY(1.0F);
        segment->addChild(action);
    }
    pattern->addChild(segment);
    root->addChild(pattern);
    // Links and user are in place before the combination is loaded, and the load is given the same
    // user.
    processor.prepareLinks(true);
    processor.registerUserCB(&user);
    ASSERT_TRUE(processor.getRoot().getStitchManager().loadCombination(root, &user, -1, true));

    RcUspDualLayeredCommandPtr last = processor.createUspDualLayeredCommand(10, 0.0, 0.0, 0.0, 0.0);
    std::int32_t handedOut = 0;
    // Each answer is passed back as the last command of the next request. Twenty requests go well
    // past the four actions, and none of them may return null.
    for (std::int32_t i = 0; i < 20; ++i) {
        last = processor.getNextUspDualLayeredCommand(last);
        ASSERT_FALSE(last.isNull());
        // Commands without Y feed are allowed but not counted, so the test asks only that some
        // stitches come through, not how many.
        if (last->getFabricFeedY() != 0.0) {
            ++handedOut;
        }
    }
    EXPECT_GT(handedOut, 0);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
