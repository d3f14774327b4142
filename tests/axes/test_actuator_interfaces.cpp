// The interfaces of the actuators this machine has no device for (fabric feed X, upper feed, needle-bar clutch, presser-foot stepper): their messages, conversions and script commands with and without a state from outside.
#include "AxesFixture.h"

#include "support/StreamRoundTrip.h"

#include "FFXI/CMsgFFXMoveToPositionSteps.h"
#include "FFXI/CMsgFFXWorkFeedStateChanged.h"
#include "MSGI/IMsgFactory.h"
#include "NBCI/CMsgNBCSetNeedleBarClutch.h"
#include "NBCI/CMsgNBCSkipStitch.h"
#include "NBCI/CMsgNBCStateChanged.h"
#include "PFPI/CMsgPFPStepperMoveToPosition.h"
#include "PFPI/CMsgPFPStepperMoveToPositionMm.h"
#include "PFPI/CMsgPFPStepperStateChanged.h"
#include "UFYI/CMsgUFYSetMaxTraversingRangeMm.h"
#include "UFYI/CMsgUFYSetWorkFeedMm.h"
#include "UFYI/CMsgUFYWorkFeedStateChanged.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace axestest {
namespace {

using cmdtest::element;
using cmdtest::makeScript;

// Drops trailing zeros, so 3.5 reads "3.5" and 7.0 reads "7" in the expected lines.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Adds publishers for the states that a device would send, and taps on the move messages that the
// commands send in return. Publishing goes through sendFromOutside(), which settles the threads,
// so a test can check the script's result right after it.
class ActuatorInterfaces : public AxesFixture {
protected:
    // A fabric-feed X state of 0..100 steps on 0..50 mm with both origins 0.
    void publishFfx(PARI::CNullableValue<std::int32_t> position, std::int32_t maxSteps = 100, float maxMm = 50.0F)
    {
        // With the default range one millimetre is two steps, the factor behind the expected
        // values below. A null position still leaves a usable range in the state.
        auto* state = new FFXI::CMsgFFXWorkFeedStateChanged();
        state->setWorkFeedSteps(position);
        state->setWorkFeedMaxSteps(maxSteps);
        state->setWorkFeedMaxMm(maxMm);
        sendFromOutside(state);
    }
    // A move to 5 steps with behaviour 0 becomes the line "5 b0".
    CChannelTap& tapFfxMoves()
    {
        return tap(FFXI::CMsgFFXMoveToPositionSteps::getClassChannel(), [](const MSGI::IMessage& message) {
            // The cast relies on the tap listening to this class's own channel.
            const auto& move = static_cast<const FFXI::CMsgFFXMoveToPositionSteps&>(message);
            return std::to_string(move.getPositionSteps()) + " b" + std::to_string(move.getBehavior());
        });
    }
    void publishPfp(PARI::CNullableValue<std::int32_t> position)
    {
        // Sets the position alone; the other fields keep the defaults of a new message.
        auto* state = new PFPI::CMsgPFPStepperStateChanged();
        state->setPositionSteps(position);
        sendFromOutside(state);
    }
    // Both move messages of the presser-foot stepper, as "mm <value>" and "steps <value>".
    void tapPfpMoves()
    {
        m_pfpMm = &tap(PFPI::CMsgPFPStepperMoveToPositionMm::getClassChannel(), [](const MSGI::IMessage& message) {
            return "mm " + number(static_cast<const PFPI::CMsgPFPStepperMoveToPositionMm&>(message).getPositionMm());
        });
        m_pfpSteps = &tap(PFPI::CMsgPFPStepperMoveToPosition::getClassChannel(), [](const MSGI::IMessage& message) {
            return "steps " +
                   std::to_string(static_cast<const PFPI::CMsgPFPStepperMoveToPosition&>(message).getPositionSteps());
        });
    }
    Lines pfpMoves()
    {
        // The millimetre lines come first and the step lines after them, whatever order they
        // arrived in across the two channels. tapPfpMoves() must have run before, because both
        // pointers are null until then. Both taps are empty afterwards.
        Lines lines = m_pfpMm->take();
        for (std::string& line : m_pfpSteps->take()) {
            lines.push_back(std::move(line));
        }
        return lines;
    }

    CChannelTap* m_pfpMm{nullptr};
    CChannelTap* m_pfpSteps{nullptr};
};

TEST_F(ActuatorInterfaces, ffxConversions_mapLinearlyRoundHalvesAwayFromZeroAndDoNotClamp)
{
    // No state has been delivered yet, so there is no range to convert with and both directions
    // answer null.
    EXPECT_TRUE(FFXI::CMsgFFXWorkFeedStateChanged::mmToSteps(1.0F).isNull());
    EXPECT_TRUE(FFXI::CMsgFFXWorkFeedStateChanged::stepsToMm(10).isNull());
    // The position is null, yet conversion works from here on: it needs the range, not the
    // position.
    publishFfx(PARI::CNullableValue<std::int32_t>());
    const PARI::CNullableValue<float> mm = FFXI::CMsgFFXWorkFeedStateChanged::stepsToMm(10);
    ASSERT_FALSE(mm.isNull());
    // 10 steps * 50 mm / 100 steps = 5 mm.
    EXPECT_FLOAT_EQ(mm.m_value, 5.0F);
    struct SCase {
        float mm;
        std::int32_t steps;
    };
    // At two steps per millimetre, 1.25 mm is 2.5 steps and rounds to 3, and -1.25 mm rounds to
    // -3. 60 mm lies beyond the 50 mm range and still gives 120 steps, since the conversion does
    // not limit its result.
    for (const SCase& item : {SCase{1.25F, 3}, SCase{-1.25F, -3}, SCase{60.0F, 120}, SCase{0.0F, 0}}) {
        SCOPED_TRACE(item.mm);
        const PARI::CNullableValue<std::int32_t> steps = FFXI::CMsgFFXWorkFeedStateChanged::mmToSteps(item.mm);
        ASSERT_FALSE(steps.isNull());
        EXPECT_EQ(steps.m_value, item.steps);
    }
}

// A state from outside may carry an empty range: no conversion, an Error
// line, and no division by zero.
TEST_F(ActuatorInterfaces, ffxStateWithAnEmptyRange_convertsNothing)
{
    // A linear mapping divides by the step range one way and by the millimetre range the other
    // way. Each case empties one of them, and both directions must still refuse.
    for (const auto& [maxSteps, maxMm] : {std::pair{0, 50.0F}, std::pair{100, 0.0F}}) {
        publishFfx(PARI::CNullableValue<std::int32_t>(10), maxSteps, maxMm);
        // Begun after the state was published, so the Error line found below comes from the
        // conversions.
        beginTrace();
        EXPECT_TRUE(FFXI::CMsgFFXWorkFeedStateChanged::mmToSteps(1.0F).isNull());
        EXPECT_TRUE(FFXI::CMsgFFXWorkFeedStateChanged::stepsToMm(10).isNull());
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("CMsgFFXWorkFeedStateChanged/Error"), std::string::npos) << trace;
    }
}

TEST_F(ActuatorInterfaces, ffxSetWorkFeed_withoutAState_failsWithItsLine)
{
    // Nothing exists that could send the state, so the command has no range or position to work
    // with.
    EXPECT_EQ(FFXI::CMsgFFXWorkFeedStateChanged::getSenderCount(), 0U);
    beginTrace();
    EXPECT_EQ(runAndSettle(makeScript({element("CCmdFFXSetWorkFeedMm", "<Mm>1.0</Mm>")})), "failed");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("CCmdFFXSetWorkFeedMm: FFX not yet initialized. Missing CMsgFFXWorkFeedStateChanged"),
              std::string::npos)
        << trace;
    // Push fails without a line; pop has no store.
    EXPECT_EQ(runAndSettle(makeScript({element("CCmdFFXPushPositionMm")})), "failed");
    // A new trace for the pop alone, so its message cannot be mistaken for one from the scripts
    // before.
    beginTrace();
    EXPECT_EQ(runAndSettle(makeScript({element("CCmdFFXPopPositionMm")})), "failed");
    EXPECT_NE(takeTrace().find("No Position-Context available. Missing CCmdFFXPushPositionMm"), std::string::npos);
}

TEST_F(ActuatorInterfaces, ffxSetWorkFeed_movesInStepsAndEndsWithTheStateThatReportsTheTarget)
{
    CChannelTap& moves = tapFfxMoves();
    publishFfx(PARI::CNullableValue<std::int32_t>(0));
    // Started without expecting a result: the command has to stay open until a state reports its
    // target.
    ASSERT_TRUE(start(makeScript({element("CCmdFFXSetWorkFeedMm", "<Mm>2.5</Mm>")})));
    settle();
    // 2.5 mm at two steps per millimetre is 5 steps. Taking the line here also empties the tap for
    // the check at the end.
    EXPECT_EQ(moves.take(), Lines{"5 b0"});
    // A null position and another position do not end it.
    publishFfx(PARI::CNullableValue<std::int32_t>());
    // One step short of the target, to show that being close is not enough.
    publishFfx(PARI::CNullableValue<std::int32_t>(4));
    EXPECT_EQ(m_client.getResult(), "running");
    publishFfx(PARI::CNullableValue<std::int32_t>(5));
    EXPECT_EQ(m_client.getResult(), "successful");
    // Standing there already: no move.
    EXPECT_EQ(runAndSettle(makeScript({element("CCmdFFXSetWorkFeedMm", "<Mm>2.5</Mm>")})), "successful");
    EXPECT_TRUE(moves.take().empty());
}

TEST_F(ActuatorInterfaces, ffxPositionStore_popsTheOldestMillimetresThroughAChildMove)
{
    CChannelTap& moves = tapFfxMoves();
    publishFfx(PARI::CNullableValue<std::int32_t>(10));
    const std::string push = element("CCmdFFXPushPositionMm");
    const std::string pop = element("CCmdFFXPopPositionMm");
    // Pushed at 10 steps (5 mm); the pop's child finds the feed there.
    EXPECT_EQ(runAndSettle(makeScript({push, pop})), "successful");
    EXPECT_TRUE(moves.take().empty());
    beginTrace();
    // One push serves one pop, so the second pop finds the store empty and fails the script.
    EXPECT_EQ(runAndSettle(makeScript({push, pop, pop})), "failed");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("CCmdFFXPopPositionMm: No Position on Stack"), std::string::npos) << trace;
    // The feed left the pushed position: the pop's child moves back and the
    // pop ends with it.
    ASSERT_TRUE(start(makeScript({push, element("CCmdWait", "<TimeoutMs>100</TimeoutMs>"), pop})));
    settle();
    // Arrives during the wait: the push has stored 5 mm, and the feed now stands at 0.
    publishFfx(PARI::CNullableValue<std::int32_t>(0));
    // Ends the wait and lets the pop begin. Its child asks for 5 mm, which is 10 steps, and the
    // script stays open until a state reports them.
    advance(100);
    EXPECT_EQ(m_client.getResult(), "running");
    EXPECT_EQ(moves.take(), Lines{"10 b0"});
    publishFfx(PARI::CNullableValue<std::int32_t>(10));
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(ActuatorInterfaces, ufyRangeInForce_isTheLastDeliveredRangeWhicheverMessageIsWritten)
{
    EXPECT_EQ(UFYI::CMsgUFYSetWorkFeedMm::getReceiverCount(), 0U);
    // Neither a receiver nor a state exists here, so the range checked below depends on the range
    // messages alone.
    EXPECT_TRUE(UFYI::CMsgUFYWorkFeedStateChanged::getLatestWorkFeedMm().isNull());
    runOn(m_listenerThread, [] {
        UFYI::CMsgUFYSetMaxTraversingRangeMm::CMsgUFYSetMaxTraversingRangeMmSender sender;
        sender.sendMsgUFYSetMaxTraversingRangeMm(-2.0F, 5.0F, 3.0F);
    });
    // This message is left as constructed. The bounds it writes as "Current" come from the range
    // that was sent, -2 to 5, while its own lower bound is still 0.
    UFYI::CMsgUFYSetMaxTraversingRangeMm other;
    const std::string text = streamroundtrip::writeXml(other);
    // The search text ends with the digit, so it matches with or without decimals after it.
    EXPECT_NE(text.find("<CurrentMaxTraversingRangeMmLowerBound>-2"), std::string::npos) << text;
    EXPECT_NE(text.find("<CurrentMaxTraversingRangeMmUpperBound>5"), std::string::npos) << text;
    // The leading "<" matters: without it the text would also match inside the "Current" tag.
    EXPECT_NE(text.find("<MaxTraversingRangeMmLowerBound>0"), std::string::npos) << text;
    // Reading a message sets the range in force.
    UFYI::CMsgUFYSetMaxTraversingRangeMm read;
    std::string changed = text;
    // The text must occur, or find() returns npos and replace() throws.
    changed.replace(changed.find("<CurrentMaxTraversingRangeMmUpperBound>5"),
                    std::string("<CurrentMaxTraversingRangeMmUpperBound>5").size(),
                    "<CurrentMaxTraversingRangeMmUpperBound>7");
    ASSERT_GE(streamroundtrip::readXml(changed, read), 0);
    float lower = 0.0F;
    float upper = 0.0F;
    // The message was read but not sent, and its upper bound of 7 is in force all the same. The
    // range belongs to the class, not to one message.
    UFYI::CMsgUFYSetMaxTraversingRangeMm::getCurrentMaxTraversingRange(lower, upper);
    EXPECT_FLOAT_EQ(lower, -2.0F);
    EXPECT_FLOAT_EQ(upper, 7.0F);
}

TEST_F(ActuatorInterfaces, nbcState_answersAtOnceOrWaitsForAStateMadeByName)
{
    // No state was ever delivered: the clutch counts as clutched.
    EXPECT_EQ(runAndSettle(makeScript({element("CCmdNBCState", "<Clutched>1</Clutched>")})), "successful");
    // The clutch counts as clutched, so the wanted state is not there, and a time-out of 0 leaves
    // no time for it to come.
    EXPECT_EQ(runAndSettle(makeScript({element("CCmdNBCState", "<Clutched>0</Clutched><TimeoutMs>0</TimeoutMs>")})),
              "failed");
    // The default time-out is 1 ms.
    ASSERT_TRUE(start(makeScript({element("CCmdNBCState", "<Clutched>0</Clutched>")})));
    settle();
    advance(10);
    EXPECT_EQ(m_client.getResult(), "failed");
    ASSERT_TRUE(start(makeScript({element("CCmdNBCState", "<Clutched>0</Clutched><TimeoutMs>200</TimeoutMs>")})));
    settle();
    advance(100);
    // Half of the 200 ms has passed, so the command is still waiting when the state arrives below.
    EXPECT_EQ(m_client.getResult(), "running");
    // Made by name and filled from XML, the way a message gets in without its typed sender.
    MSGI::IMessage* state = MSGI::IMsgFactory::getInstance()->createMessage("CMsgNBCStateChanged");
    ASSERT_NE(state, nullptr);
    ASSERT_GE(streamroundtrip::readXml("<CMsgNBCStateChanged ID=\"0\" VERSION=\"0\"><NeedleBarClutchStateClutched>0"
                                       "</NeedleBarClutchStateClutched></CMsgNBCStateChanged>",
                                       *state),
              0);
    sendFromOutside(state);
    EXPECT_EQ(m_client.getResult(), "successful");
    // The latest state is now "declutched": waiting for "clutched" times out.
    ASSERT_TRUE(start(makeScript({element("CCmdNBCState", "<Clutched>1</Clutched><TimeoutMs>200</TimeoutMs>")})));
    settle();
    // 10 ms past the time-out. The state from the previous part stays the latest, so it does not
    // satisfy this command.
    advance(210);
    EXPECT_EQ(m_client.getResult(), "failed");
    // A negative time-out waits until the session ends.
    ASSERT_TRUE(start(makeScript({element("CCmdNBCState", "<Clutched>1</Clutched><TimeoutMs>-1</TimeoutMs>")})));
    settle();
    // Far beyond the time-outs used above. The script is still running when the test body ends,
    // and finish() in the tear-down deals with it.
    advance(5000);
    EXPECT_EQ(m_client.getResult(), "running");
}

TEST_F(ActuatorInterfaces, nbcSkipStitch_hasNoCreatorAndArrivesAsSent)
{
    // Without a creator the factory cannot make this message by name, so it has to come from its
    // typed sender, unlike the four classes in the loop.
    EXPECT_EQ(MSGI::IMsgFactory::getCreator("CMsgNBCSkipStitch"), nullptr);
    for (const char* name :
         {"CMsgNBCSetNeedleBarClutch", "CMsgNBCStateChanged", "CMsgNBCEnableDeclutch", "CMsgNBCSetBastingMagnet"}) {
        EXPECT_NE(MSGI::IMsgFactory::getCreator(name), nullptr) << name;
    }
    EXPECT_EQ(NBCI::CMsgNBCSetNeedleBarClutch::getReceiverCount(), 0U);
    CChannelTap& skips = tap(NBCI::CMsgNBCSkipStitch::getClassChannel(), [](const MSGI::IMessage& message) {
        const auto& skip = static_cast<const NBCI::CMsgNBCSkipStitch&>(message);
        // One letter for each flag in the order actual, next, last, with a capital for true: true,
        // false, false gives "Anl".
        return std::string(skip.getActual() ? "A" : "a") + (skip.getNext() ? "N" : "n") + (skip.getLast() ? "L" : "l");
    });
    // Sender and tap share the listener thread and no settle() follows, so the line has to be
    // there when runOn() returns.
    runOn(m_listenerThread, [] {
        NBCI::CMsgNBCSkipStitch::CMsgNBCSkipStitchSender sender;
        sender.sendMsgNBCSkipStitch(true, false, false);
    });
    EXPECT_EQ(skips.take(), Lines{"Anl"});
    // The clutch command keeps its latest.
    runOn(m_listenerThread, [] {
        NBCI::CMsgNBCSetNeedleBarClutch::CMsgNBCSetNeedleBarClutchSender sender;
        sender.sendMsgNBCSetNeedleBarClutch(1);
    });
    // No receiver is registered, as checked above, and the command is kept nevertheless, so a
    // later reader can still ask for it.
    const MSGI::CMsgRef latest = NBCI::CMsgNBCSetNeedleBarClutch::getLatest();
    ASSERT_NE(NBCI::CMsgNBCSetNeedleBarClutch::asLatest(latest), nullptr);
    EXPECT_EQ(NBCI::CMsgNBCSetNeedleBarClutch::asLatest(latest)->getCommand(), 1);
}

TEST_F(ActuatorInterfaces, pfpMoveToPosition_standingThereSendsNothingElseWaitsForTheTarget)
{
    tapPfpMoves();
    const std::string move = element("CCmdPFPStepperMoveToPosition", "<PositionSteps>120</PositionSteps>");
    ASSERT_TRUE(start(makeScript({move})));
    settle();
    // Without a state the command neither fails nor succeeds, even after 10 seconds, and it sends
    // its move just once.
    advance(10000);
    EXPECT_EQ(m_client.getResult(), "running");
    EXPECT_EQ(pfpMoves(), Lines{"steps 120"});
    // A position other than the target leaves the command waiting.
    publishPfp(PARI::CNullableValue<std::int32_t>(100));
    EXPECT_EQ(m_client.getResult(), "running");
    publishPfp(PARI::CNullableValue<std::int32_t>(120));
    EXPECT_EQ(m_client.getResult(), "successful");
    // The same script again: the latest state already reports 120 steps, so it succeeds without a
    // move.
    EXPECT_EQ(runAndSettle(makeScript({move})), "successful");
    EXPECT_TRUE(pfpMoves().empty());
}

TEST_F(ActuatorInterfaces, pfpMoveToPositionMm_withoutAState_succeedsAfter2000Ms)
{
    ASSERT_TRUE(start(makeScript({element("CCmdPFPStepperMoveToPositionMm", "<PositionMm>3.5</PositionMm>")})));
    settle();
    // 1990 ms stays just below the limit and the next 20 ms cross it, so the pair of checks
    // encloses the 2000 ms.
    advance(1990);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(20);
    EXPECT_EQ(m_client.getResult(), "successful");
    // Any state with a position ends it earlier, whatever the position.
    ASSERT_TRUE(start(makeScript({element("CCmdPFPStepperMoveToPositionMm", "<PositionMm>3.5</PositionMm>")})));
    settle();
    // A state with a null position does not count as an arrival. The 7 steps below do, although no
    // conversion relates them to 3.5 mm.
    publishPfp(PARI::CNullableValue<std::int32_t>());
    EXPECT_EQ(m_client.getResult(), "running");
    publishPfp(PARI::CNullableValue<std::int32_t>(7));
    EXPECT_EQ(m_client.getResult(), "successful");
}

// The text is first taken as a variable's name and otherwise as a number with anything after it
// ignored: "15x" gives 15 and "2.5mm" gives 2.5. The step command cuts off the fraction towards
// zero, so 7.9 becomes 7 and -7.9 becomes -7, while the millimetre command keeps 7.9.
TEST_F(ActuatorInterfaces, pfpVariableMoves_readAVariableOrTheTextsLeadingNumber)
{
    tapPfpMoves();
    const auto setVariable = [](const std::string& name, const std::string& value) {
        return element("CCmdSetVariable", "<Name>" + name + "</Name><Value>" + value + "</Value>");
    };
    struct SCase {
        const char* command;
        const char* key;
        const char* text;
        const char* sent;
    };
    const SCase cases[] = {
        {"CCmdPFPStepperMoveToVariablePosition", "Position", "15x", "steps 15"},
        {"CCmdPFPStepperMoveToVariablePosition", "Position", "v", "steps 7"},
        {"CCmdPFPStepperMoveToVariablePosition", "Position", "w", "steps -7"},
        {"CCmdPFPStepperMoveToVariableMm", "PositionMm", "2.5mm", "mm 2.5"},
        {"CCmdPFPStepperMoveToVariableMm", "PositionMm", "v", "mm 7.9"},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::string(item.command) + " " + item.text);
        // Each script defines both variables itself, so the cases do not depend on their order.
        ASSERT_TRUE(start(makeScript(
            {setVariable("v", "7.9"), setVariable("w", "-7.9"),
             element(item.command, std::string("<") + item.key + ">" + item.text + "</" + item.key + ">")})));
        settle();
        EXPECT_EQ(m_client.getResult(), "running");
        EXPECT_EQ(pfpMoves(), Lines{item.sent});
        // One step is the target of none of the cases, yet it ends each of them. These commands
        // end on a reported position, whereas CCmdPFPStepperMoveToPosition waits for its own
        // target.
        publishPfp(PARI::CNullableValue<std::int32_t>(1));
        EXPECT_EQ(m_client.getResult(), "successful");
    }
    beginTrace();
    // "abc" is neither a defined variable nor a text with a leading number, so the command fails
    // at once and names it in the trace.
    EXPECT_EQ(runAndSettle(makeScript({element("CCmdPFPStepperMoveToVariableMm", "<PositionMm>abc</PositionMm>")})),
              "failed");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("Position-Variable: abc not defined!"), std::string::npos) << trace;
}

}  // namespace
}  // namespace axestest
