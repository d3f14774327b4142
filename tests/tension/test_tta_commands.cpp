// The thread-tension script commands against the running handler: moves to positions and variables, the position list and the tension modes.
#include "TensionFixture.h"

#include "TTAI/CMsgTTASetNoTension.h"

#include <gtest/gtest.h>

namespace tensiontest {
namespace {

using cmdtest::element;
using cmdtest::makeScript;

class TTACommands : public TensionFixture {
protected:
    // A fatal failure here keeps gtest from running the test body, so a test starts with a
    // configured, calibrated handler. The closing states() and motions() calls drop what
    // calibration recorded, leaving later checks with their own lines.
    void SetUp() override
    {
        TensionFixture::SetUp();
        ASSERT_TRUE(makeHandler());
        calibrate();
        states();
        motions();
    }
    // Runs `script` while ending the stepper's motions; how it ended.
    std::string run(const std::string& script)
    {
        if (!start(script)) {
            return "not loaded";
        }
        // The motions have to end before the result is read, because a move command waits for the
        // stepper.
        finishMoves();
        return m_client.getResult();
    }
    std::int32_t position()
    {
        std::int32_t current = 0;
        runOn(m_ttaThread, [&] { current = m_handler->getCurrentPosition(); });
        return current;
    }
    // The text may be a variable name or a number, so it is passed on unconverted.
    static std::string moveToVariable(const std::string& positionSteps)
    {
        return element("CCmdTTAStepperMoveToVariable", "<PositionSteps>" + positionSteps + "</PositionSteps>");
    }
    static std::string setThreadTension(std::int32_t tension, std::int32_t timeOut)
    {
        return element("CCmdTTASetThreadTension", "<ThreadTension>" + std::to_string(tension) +
                                                      "</ThreadTension><TimeOut>" + std::to_string(timeOut) +
                                                      "</TimeOut>");
    }
};

struct SVariableCase {
    const char* positionSteps;
    const char* result;
    std::int32_t position;
};

TEST_F(TTACommands, moveToVariable_readsANumberWhenNoVariableHasTheName)
{
    // The cases share one handler and depend on their order. "12.9" is cut to 12, not rounded, and
    // the failing "abc" leaves the stepper at the 12 of the case before it.
    const SVariableCase cases[] = {{"120", "successful", 120}, {"12.9", "successful", 12}, {"abc", "failed", 12}};
    for (const SVariableCase& item : cases) {
        SCOPED_TRACE(item.positionSteps);
        beginTrace();
        EXPECT_EQ(run(makeScript({moveToVariable(item.positionSteps)})), item.result);
        const std::string trace = takeTrace();
        EXPECT_EQ(position(), item.position);
        if (std::string(item.result) == "failed") {
            EXPECT_NE(trace.find("CCmdTTAStepperMoveToVariable: Position-Variable: abc not defined!"),
                      std::string::npos)
                << trace;
        }
    }
}

// The variable pos holds 300.7: the stepper is sent to 300, which the
// calibrated range limits to 280; pos then holds where the stepper stands.
TEST_F(TTACommands, moveToVariable_writesTheReachedPositionIntoItsVariable)
{
    // 377 switches the calibrated range on and 376 sets its maximum.
    broadcast(377, new PARI::CVariant(true));
    broadcast(376, new PARI::CVariant(std::int32_t{280}));
    EXPECT_EQ(
        run(makeScript({element("CCmdSetVariable", "<Name>pos</Name><Value>300.7</Value>"), moveToVariable("pos")})),
        "successful");
    EXPECT_EQ(position(), 280);
    EXPECT_DOUBLE_EQ(variable("pos"), 280.0);
}

TEST_F(TTACommands, pop_movesToTheOldestPushedPosition)
{
    const std::string moveTo100 = element("CCmdTTAStepperMoveToPosition", "<PositionSteps>100</PositionSteps>");
    const std::string moveTo200 = element("CCmdTTAStepperMoveToPosition", "<PositionSteps>200</PositionSteps>");
    const std::string push = element("CCmdTTAStepperPushPosition");
    const std::string pop = element("CCmdTTAStepperPopPosition");
    EXPECT_EQ(run(makeScript({moveTo100, push, moveTo200, push, pop})), "successful");
    EXPECT_EQ(position(), 100);
    // Motions are relative: 0 to 100, 100 to 200, then 100 back. The pop takes the first pushed
    // 100 and leaves 200 unused. The way down is one motion, without the hysteresis stop of a
    // tension move.
    EXPECT_EQ(motions(), (std::vector<std::int32_t>{100, 100, -100}));
    beginTrace();
    // The unused 200 of the previous script does not carry over, since a script without a push of
    // its own has no context.
    EXPECT_EQ(run(makeScript({pop})), "failed");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("No Position-Context available. Missing CCmdTTAStepperPushPosition"), std::string::npos)
        << trace;
    beginTrace();
    // One push serves the first pop. The second finds a context with nothing in it, which gives a
    // different message.
    EXPECT_EQ(run(makeScript({push, pop, pop})), "failed");
    const std::string emptyTrace = takeTrace();
    EXPECT_NE(emptyTrace.find("No Position on Stack"), std::string::npos) << emptyTrace;
}

TEST_F(TTACommands, setThreadTension_minusOne_succeedsAtTheFirstState)
{
    EXPECT_EQ(run(makeScript({setThreadTension(-1, 1000)})), "successful");
    // A state line reads position, step range, tension state.
    EXPECT_EQ(states(), Lines{"0 0..800 -1"});
}

// The no-tension message publishes 10; a request for mode 0 waits for a 0.
TEST_F(TTACommands, setThreadTension_zeroAfterNoTension_waitsForStateZero)
{
    inject(new TTAI::CMsgTTASetNoTension());
    EXPECT_EQ(states(), Lines{"0 0..800 10"});
    EXPECT_EQ(run(makeScript({setThreadTension(0, 1000)})), "successful");
    EXPECT_EQ(states(), Lines{"0 0..800 0"});
    // Mode 10 moves to 600, while the no-tension message published the same state 10 at position
    // 0. The position tells the two apart.
    EXPECT_EQ(run(makeScript({setThreadTension(10, 1000)})), "successful");
    EXPECT_EQ(position(), 600);
}

TEST_F(TTACommands, setThreadTension_timesOutOnlyWithAPositiveTimeOut)
{
    // Without a curve position for mode 10 the handler answers nothing.
    broadcast(257, nullptr);
    ASSERT_TRUE(start(makeScript({setThreadTension(10, 500)})));
    // 490 ms lies just inside the time-out of 500, and the next 10 ms reach it exactly.
    advance(490);
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");

    // A negative time-out waits without end, so the script still runs after 10000 ms and needs
    // finish() before the next one.
    ASSERT_TRUE(start(makeScript({setThreadTension(10, -1)})));
    advance(10000);
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    finish();

    // Zero does not mean endless: even -1, which succeeds above with 1000, fails.
    EXPECT_EQ(run(makeScript({setThreadTension(-1, 0)})), "failed");
}

}  // namespace
}  // namespace tensiontest
