// The needle-swing interface: the conversions on the latest state, the optional neighbour positions of a move and the script commands against the running handler.
#include "StepperAxesFixture.h"

#include "support/StreamRoundTrip.h"

#include "NPXI/CMsgNPXMoveToPositionMm.h"
#include "NPXI/CMsgNPXStateChanged.h"

#include <gtest/gtest.h>

#include <cmath>

namespace stepperaxes {
namespace {

using cmdtest::element;
using cmdtest::makeScript;

// The conversions are static calls on the latest published state, so publish() decides what the
// next mmToSteps() or stepsToMm() works with, and each call replaces the state before it. The
// other helpers build script elements as text; run() plays a finished script to its end and hands
// back the result as text.
class NpxInterface : public StepperAxesFixture {
protected:
    // Nothing is checked here, so a test can send a null position, a range of width 0 or a range
    // with its ends swapped.
    void publish(PARI::CNullableValue<std::int32_t> position, std::int32_t minSteps, std::int32_t maxSteps, float minMm,
                 float maxMm, std::int32_t stepOrigin, float mmOrigin)
    {
        sendFromListener<NPXI::CMsgNPXStateChanged::CMsgNPXStateChangedSender>(
            [&](auto& sender) {
                sender.sendMsgNPXStateChanged(position, minSteps, maxSteps, minMm, maxMm, stepOrigin, mmOrigin);
            },
            false);
    }
    // Runs `script` while ending the stepper's motions; how it ended.
    std::string run(const std::string& script)
    {
        // A script that does not load gets a text of its own. Several tests expect "failed", and
        // they would pass for the wrong reason if a script with a typing error ended in that text
        // too.
        if (!start(script)) {
            return "not loaded";
        }
        // The result is asked for only after the motions have ended, since a move command waits
        // for its target to be reported.
        finishMoves();
        return m_client.getResult();
    }
    static std::string moveMm(float mm, int behavior = 1)
    {
        // std::to_string writes six decimals, so 2.25 goes into the script as 2.250000 and
        // anything finer is lost.
        return element("CCmdNPXMoveToPositionMm",
                       "<Mm>" + std::to_string(mm) + "</Mm><Behavior>" + std::to_string(behavior) + "</Behavior>");
    }
    static std::string setVariable(const std::string& name, double value)
    {
        // Also six decimals and never an exponent: 1e300 is written out with all its digits.
        return element("CCmdSetVariable", "<Name>" + name + "</Name><Value>" + std::to_string(value) + "</Value>");
    }
};

// The mapping is fixed at the origin pair; halves go away from zero.
TEST_F(NpxInterface, conversions_useTheLatestStateAnchoredAtItsOrigins)
{
    struct SCase {
        std::int32_t stepOrigin;
        float mmOrigin;
        float mm;
        std::int32_t steps;
        std::int32_t fromSteps;
        float toMm;
    };
    // The range published below maps 0..100 steps to 0..10 mm, ten steps per mm. So 2.25 mm is
    // 22.5 steps and becomes 23, and -2.25 mm becomes -23. With step origin 50 the same 2.25 mm
    // gives 72.5 and so 73, while step 0 lies 50 steps below the origin, at -5.0 mm. With mm
    // origin 1.0, step 10 is one mm further on, at 2.0.
    const SCase cases[] = {
        {0, 0.0F, 2.25F, 23, 23, 2.3F}, {0, 0.0F, -2.25F, -23, -23, -2.3F}, {0, 0.0F, 0.0F, 0, 0, 0.0F},
        {50, 0.0F, 0.0F, 50, 0, -5.0F}, {50, 0.0F, 2.25F, 73, 100, 5.0F},   {0, 1.0F, 1.0F, 0, 10, 2.0F},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.stepOrigin) + "/" + std::to_string(item.mmOrigin) + " " +
                     std::to_string(item.mm));
        // The position stays null throughout: converting needs the ranges and the origin pair, not
        // where the needle stands.
        publish(PARI::CNullableValue<std::int32_t>(), 0, 100, 0.0F, 10.0F, item.stepOrigin, item.mmOrigin);
        const PARI::CNullableValue<std::int32_t> steps = NPXI::CMsgNPXStateChanged::mmToSteps(item.mm);
        ASSERT_FALSE(steps.isNull());
        EXPECT_EQ(steps.m_value, item.steps);
        const PARI::CNullableValue<float> mm = NPXI::CMsgNPXStateChanged::stepsToMm(item.fromSteps);
        ASSERT_FALSE(mm.isNull());
        EXPECT_FLOAT_EQ(mm.m_value, item.toMm);
    }
    // A range of width 0 and values from outside that are no numbers convert to nothing.
    publish(PARI::CNullableValue<std::int32_t>(), 0, 100, 5.0F, 5.0F, 0, 0.0F);
    // 100 steps over 0 mm have no steps per mm, so the result is null and not a division by zero.
    EXPECT_TRUE(NPXI::CMsgNPXStateChanged::mmToSteps(1.0F).isNull());
    publish(PARI::CNullableValue<std::int32_t>(), 0, 100, 0.0F, 10.0F, 0, 0.0F);
    // The usable range was published again just before, so a null here comes from the value and
    // not from the range.
    EXPECT_TRUE(NPXI::CMsgNPXStateChanged::mmToSteps(NAN).isNull());
    // 1e30 mm would be 1e31 steps, far beyond what a 32-bit step count holds.
    EXPECT_TRUE(NPXI::CMsgNPXStateChanged::mmToSteps(1e30F).isNull());
}

TEST_F(NpxInterface, beforeTheFirstState_nothingConvertsAndTheCommandsFail)
{
    // Nothing may be published earlier in this test, because any state would make both conversions
    // succeed.
    EXPECT_TRUE(NPXI::CMsgNPXStateChanged::mmToSteps(1.0F).isNull());
    EXPECT_TRUE(NPXI::CMsgNPXStateChanged::stepsToMm(10).isNull());
    for (const std::string& command :
         {moveMm(1.0F), element("CCmdNPXPushPositionMm"),
          element("CCmdNPXMoveToVariableSteps", "<Variable>v</Variable><Behavior>1</Behavior>"),
          element("CCmdNPXPositionMmToVariable", "<Variable>v</Variable>")}) {
        SCOPED_TRACE(command);
        beginTrace();
        // The variable is set in the same script first, so the commands that name it cannot fail
        // merely because it is missing.
        EXPECT_EQ(run(makeScript({setVariable("v", 3.0), command})), "failed");
        const std::string trace = takeTrace();
        // The closing quote singles out the command whose name ends in ToVariable; in
        // CCmdNPXMoveToVariableSteps the name goes on after that word.
        if (command.find("ToVariable\"") != std::string::npos) {
            EXPECT_NE(trace.find("CCmdNPXPositionMmToVariable: NPX not yet initialized. Missing CMsgNPXStateChanged"),
                      std::string::npos)
                << trace;
        }
    }
}

TEST_F(NpxInterface, isInRange_takesBothEndsInEitherOrder)
{
    struct SCase {
        std::int32_t minSteps;
        std::int32_t maxSteps;
        std::int32_t steps;
        bool inside;
    };
    // Both ends count as inside, and 45..-45 accepts the same steps as -45..45. The range 0..0
    // still holds one position, step 0.
    const SCase cases[] = {{-45, 45, -45, true}, {-45, 45, 45, true}, {-45, 45, 46, false}, {-45, 45, -46, false},
                           {45, -45, -45, true}, {45, -45, 45, true}, {45, -45, 0, true},   {45, -45, 46, false},
                           {0, 0, 0, true},      {0, 0, 1, false}};
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.minSteps) + ".." + std::to_string(item.maxSteps) + " " +
                     std::to_string(item.steps));
        publish(PARI::CNullableValue<std::int32_t>(), item.minSteps, item.maxSteps, 0.0F, 1.0F, 0, 0.0F);
        const MSGI::CMsgRef latest = NPXI::CMsgNPXStateChanged::getLatest();
        ASSERT_NE(NPXI::CMsgNPXStateChanged::asState(latest), nullptr);
        EXPECT_EQ(NPXI::CMsgNPXStateChanged::asState(latest)->isInRange(item.steps), item.inside);
    }
}

// 100.0 stands for "none" in both directions; other values pass.
TEST_F(NpxInterface, theNeighbourPositions_carry100AsNull)
{
    struct SCase {
        const char* text;
        bool lastKnown;
        float last;
    };
    // The rows cover a last position given as 100.0, a real one and one left out. The first and
    // the third must look alike to the caller: getLastMm() returns false for both.
    const SCase cases[] = {
        {"<Mm>1.0</Mm><Behavior>0</Behavior><LastMm>100.0</LastMm><NextMm>2.5</NextMm>", false, 0.0F},
        {"<Mm>1.0</Mm><Behavior>0</Behavior><LastMm>-1.5</LastMm><NextMm>2.5</NextMm>", true, -1.5F},
        {"<Mm>1.0</Mm><Behavior>0</Behavior>", false, 0.0F},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.text);
        NPXI::CMsgNPXMoveToPositionMm message;
        ASSERT_GE(streamroundtrip::readXmlFile(std::string("<root><CMsgNPXMoveToPositionMm ID=\"1\" VERSION=\"0\">") +
                                                   item.text + "</CMsgNPXMoveToPositionMm></root>",
                                               message),
                  0);
        // No row carries -7.0, so a getter that returned true without writing its argument would
        // show up in the comparison below.
        float last = -7.0F;
        EXPECT_EQ(message.getLastMm(last), item.lastKnown);
        if (item.lastKnown) {
            EXPECT_FLOAT_EQ(last, item.last);
        }
        // Written and read again, a null value stays null and a value stays.
        NPXI::CMsgNPXMoveToPositionMm copy;
        streamroundtrip::readXml(streamroundtrip::writeXml(message), copy);
        float copied = -7.0F;
        EXPECT_EQ(copy.getLastMm(copied), item.lastKnown);
        EXPECT_FLOAT_EQ(copy.getMm(), 1.0F);
    }
}

// Adds a real handler to the published states: the commands run against a calibrated stepper, and
// the tests compare the motions sent, the states reported and the final position.
class NpxCommands : public NpxInterface {
protected:
    void SetUp() override
    {
        NpxInterface::SetUp();
        ASSERT_TRUE(makeNpx());
        calibrateNpx();
        // Both calls return what has gathered since they were last called and empty it. Calling
        // them here drops what the calibration left behind, so each test sees only its own motions
        // and states.
        npxMotions();
        states();
    }
    std::int32_t position()
    {
        std::int32_t current = 0;
        // The position is read on the handler's own thread. The lambda writes to a local variable,
        // so the call has to be finished before the return.
        runOn(m_npxThread, [&] { current = m_npx->getCurrentPosition(); });
        return current;
    }
};

TEST_F(NpxCommands, aMoveInMm_endsWithTheReportedTargetAndCopiesItBackInMm)
{
    EXPECT_EQ(run(makeScript({moveMm(2.25F), element("CCmdNPXPositionMmToVariable", "<Variable>x</Variable>")})),
              "successful");
    EXPECT_EQ(npxMotions(), Steps{23});
    EXPECT_EQ(states(), Lines{"npx 23"});
    // 2.25 mm was rounded to step 23, and step 23 is 2.3 mm. The variable therefore gets the
    // position reached and not the one asked for.
    EXPECT_NEAR(variable("x"), 2.3, 1e-6);
    // Already there: ends at once, nothing is sent.
    EXPECT_EQ(run(makeScript({moveMm(2.25F)})), "successful");
    EXPECT_TRUE(npxMotions().empty());
    EXPECT_TRUE(states().empty());
    // Out of the step range: fails before sending anything.
    EXPECT_EQ(run(makeScript({moveMm(4.6F)})), "failed");
    // 4.6 mm is 46 steps. The refusal comes before any motion, so the needle still stands at 23
    // from the first move.
    EXPECT_TRUE(npxMotions().empty());
    EXPECT_EQ(position(), 23);
}

TEST_F(NpxCommands, movesToVariables_inStepsTruncatedAndInMm)
{
    struct SCase {
        const char* command;
        double value;
        const char* result;
        std::int32_t position;
    };
    // The rows build on one another: a failed move leaves the position of the row before it, so
    // reordering them changes the expected positions. Step variables are cut toward zero, 23.9 to
    // 23 and -12.7 to -12 where rounding down would give -13. Mm variables go through the rounding
    // conversion, so 2.25 gives 23.
    const SCase cases[] = {
        {"CCmdNPXMoveToVariableSteps", 23.9, "successful", 23},
        {"CCmdNPXMoveToVariableSteps", -12.7, "successful", -12},
        {"CCmdNPXMoveToVariableSteps", 46.0, "failed", -12},
        {"CCmdNPXMoveToVariableMm", 2.25, "successful", 23},
        {"CCmdNPXMoveToVariableMm", -4.5, "successful", -45},
        {"CCmdNPXMoveToVariableMm", 1e300, "failed", -45},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::string(item.command) + " " + std::to_string(item.value));
        EXPECT_EQ(run(makeScript({setVariable("v", item.value),
                                  element(item.command, "<Variable>v</Variable><Behavior>1</Behavior>")})),
                  item.result);
        EXPECT_EQ(position(), item.position);
    }
    // A variable the session does not have.
    EXPECT_EQ(run(makeScript({element("CCmdNPXMoveToVariableMm", "<Variable>none</Variable><Behavior>1</Behavior>")})),
              "failed");
}

TEST_F(NpxCommands, pop_movesToTheOldestPushedPositionFirst)
{
    const std::string push = element("CCmdNPXPushPositionMm");
    const std::string pop = element("CCmdNPXPopPositionMm", "<Behavior>1</Behavior>");
    // Positions 10 and 20 are pushed, then the needle goes to -10. The pop returns to 10, the
    // first one pushed, so the store works as a queue although a trace text calls it a stack.
    EXPECT_EQ(run(makeScript({moveMm(1.0F), push, moveMm(2.0F), push, moveMm(-1.0F), pop})), "successful");
    EXPECT_EQ(position(), 10);
    // Motions are relative: 0 to 10, 10 to 20, 20 to -10 and back to 10.
    EXPECT_EQ(npxMotions(), (Steps{10, 10, -30, 20}));
    beginTrace();
    // Position 20 was still waiting when the last script ended, yet a new script finds nothing to
    // pop: pushed positions last only as long as their script.
    EXPECT_EQ(run(makeScript({pop})), "failed");
    std::string trace = takeTrace();
    EXPECT_NE(trace.find("No Position-Context available. Missing CCmdNPXPushPositionMm"), std::string::npos) << trace;
    beginTrace();
    // The needle already stands at 10. The pops go to 10, then to 20, and the third finds the
    // store empty. That gives a different text from a script that never pushed, and the needle
    // stays at 20.
    EXPECT_EQ(run(makeScript({moveMm(1.0F), push, moveMm(2.0F), push, pop, pop, pop})), "failed");
    trace = takeTrace();
    EXPECT_NE(trace.find("CCmdNPXPopPositionMm: No Position on Stack"), std::string::npos) << trace;
    EXPECT_EQ(position(), 20);
}

// The pushed position lies outside the range of a later state: the move
// fails, the pop still succeeds.
TEST_F(NpxCommands, aPopWhoseMoveFails_stillSucceeds)
{
    // Started by hand instead of through run(), because the state has to change while the script
    // waits between the push and the pop.
    ASSERT_TRUE(start(
        makeScript({moveMm(4.0F), element("CCmdNPXPushPositionMm"), element("CCmdWait", "<TimeoutMs>100</TimeoutMs>"),
                    element("CCmdNPXPopPositionMm", "<Behavior>1</Behavior>")})));
    finishMoves();
    // The scale stays at ten steps per mm but the range shrinks to -10..10, so the pushed 4.0 mm,
    // step 40, is now out of reach.
    publish(PARI::CNullableValue<std::int32_t>(0), -10, 10, -1.0F, 1.0F, 0, 0.0F);
    // Ends the 100 ms wait, so the pop runs only after the narrower state is in place.
    advance(100);
    finishMoves();
    EXPECT_EQ(m_client.getResult(), "successful");
    // Just the first move was sent; the pop's own move never reached the stepper.
    EXPECT_EQ(npxMotions(), Steps{40});
}

TEST_F(NpxCommands, positionToVariable_withoutAName_fails)
{
    beginTrace();
    EXPECT_EQ(run(makeScript({element("CCmdNPXPositionMmToVariable", "<Variable></Variable>")})), "failed");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("NPX not yet initialized. Missing CMsgNPXStateChanged"), std::string::npos) << trace;
}

}  // namespace
}  // namespace stepperaxes
