// The XY script commands against the handler: moves, position lists with their pauses, calibration and time-outs.
#include "XYFixture.h"

#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

namespace xytest {
namespace {

using cmdtest::element;
using cmdtest::makeScript;
using Null = PARI::CNullableValue<double>;

std::string coordinate(const char* name, const char* value)
{
    // A null coordinate is written without a Value element; a given one keeps the exact text
    // passed in, such as "10.04".
    if (value == nullptr) {
        return std::string("<") + name + "><IsNull>1</IsNull></" + name + ">";
    }
    return std::string("<") + name + "><IsNull>0</IsNull><Value>" + value + "</Value></" + name + ">";
}

std::string moveCommand(const char* x, const char* y, int behavior, int timeoutMs)
{
    return element("CCmdEXYMoveToPositionMm", coordinate("PositionX", x) + coordinate("PositionY", y) + "<Behavior>" +
                                                  std::to_string(behavior) + "</Behavior><TimeoutMs>" +
                                                  std::to_string(timeoutMs) + "</TimeoutMs>");
}

// `positions` are written by `std::to_string` with six decimals, 1.02 as "1.020000". The behaviour
// is fixed at 2, with which a move starts without waiting for a release window.
std::string listCommand(int delayMs, int timeoutMs, std::initializer_list<std::pair<double, double>> positions)
{
    std::string body = "<DelayInMs>" + std::to_string(delayMs) + "</DelayInMs><Behavior>2</Behavior><TimeoutMs>" +
                       std::to_string(timeoutMs) + "</TimeoutMs><Positions>";
    for (const auto& [x, y] : positions) {
        body += "<e><Element v=\"CXYPositionMm\"><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) +
                "</Y></Element></e>";
    }
    return element("CCmdEXYMoveToPositionMmList", body + "</Positions>");
}

std::string calibrateCommand(int timeoutMs)
{
    return element("CCmdEXYStepperCalibrate", "<TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs>");
}

class XYCommands : public XYFixture {
protected:
    void SetUp() override
    {
        XYFixture::SetUp();
        ASSERT_TRUE(makeInitializedHandler());
        // The zero moves of the initialisation have left reports and motions. They are dropped, so
        // that each test counts only its own.
        reports();
        motionsX();
        motionsY();
    }
    // Runs `script` while ending the axes' motions; how it ended.
    std::string run(const std::string& script)
    {
        if (!start(script)) {
            return "not loaded";
        }
        finishMoves();
        return m_client.getResult();
    }
    // Publishes a position state without the handler's doing. The commands judge where the axes
    // stand by the latest published state, so this makes them see a position, or a moving axis,
    // that the handler knows nothing of.
    void publish(const Null& x, const Null& y)
    {
        runOn(m_listenerThread, [&] {
            EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedSender sender;
            sender.sendMsgEXYMoveStateChanged(x, y);
        });
    }
};

TEST_F(XYCommands, move_endsWhenThePositionIsReported)
{
    struct SCase {
        const char* what;
        const char* x;
        const char* y;
        int timeoutMs;
        const char* result;
        std::vector<std::int32_t> motionsX;
        std::size_t reports;
    };
    // The cases build on each other, at 20 steps per millimetre. The first goes from 0 to 10 mm,
    // 200 steps. The second differs from that by 0.04 mm, less than the resolution of 0.05. The
    // one without a wait moves nothing, so the last starts from 10 mm again: 8 mm back to 2 are
    // -160 steps.
    const SCase cases[] = {
        // Each axis reports its end: "10 null", then "10 -5".
        {"a move", "10.0", "-5.0", 2000, "successful", {200}, 2},
        {"held within the resolution", "10.04", "-4.96", 2000, "successful", {}, 0},
        {"both null: asks and succeeds on the answer", nullptr, nullptr, 2000, "successful", {}, 1},
        {"no wait allowed", "1.0", "1.0", 0, "failed", {}, 0},
        {"no limit", "2.0", "1.0", -1, "successful", {-160}, 2},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.what);
        EXPECT_EQ(run(makeScript({moveCommand(item.x, item.y, 2, item.timeoutMs)})), item.result);
        EXPECT_EQ(motionsX(), item.motionsX);
        EXPECT_EQ(reports().size(), item.reports);
    }
}

TEST_F(XYCommands, move_withAnUnknownCurrentCoordinate_needsNoMoveOfIt)
{
    // X is null in the latest state and Y already stands at its target. The command takes the null
    // coordinate as needing no move, so it succeeds without asking the handler, although X never
    // reached 5 mm.
    publish(Null(), Null(0.0));
    reports();
    EXPECT_EQ(run(makeScript({moveCommand("5.0", "0.0", 2, 1000)})), "successful");
    EXPECT_TRUE(motionsX().empty());
    EXPECT_TRUE(reports().empty()) << "nothing was asked";
}

TEST_F(XYCommands, move_unansweredRequest_failsAtItsTimeOut)
{
    // Behaviour 3 is not answered.
    ASSERT_TRUE(start(makeScript({moveCommand("3.0", "3.0", 3, 500)})));
    settle();
    // 490 ms lie just inside the limit of 500 and the next 20 pass it, so the command must fail at
    // its own limit and not earlier.
    advance(490);
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    advance(20);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_TRUE(motionsX().empty());
}

TEST_F(XYCommands, move_traceLineOfEachState)
{
    const std::int32_t level = TCSI::Channel::CMDI.getCurrentLevel();
    // The channel's level outlasts this test, so it is raised for the one line wanted and put back
    // afterwards.
    TCSI::Channel::CMDI.setCurrentLevel(TCSI::kInfo);
    beginTrace();
    EXPECT_EQ(run(makeScript({moveCommand("10.6", "-5.0", 2, 1000)})), "successful");
    const std::string trace = takeTrace();
    TCSI::Channel::CMDI.setCurrentLevel(level);
    // The line gives whole millimetres with the fraction cut off: the target 10.6 shows as 10, not
    // 11.
    EXPECT_NE(trace.find("CCmdEXYMoveToPositionMm: State changed RealX: 10 RealY: -5"), std::string::npos) << trace;
}

TEST_F(XYCommands, list_skipsPositionsAlreadyHeld)
{
    struct SCase {
        const char* what;
        std::initializer_list<std::pair<double, double>> positions;
        std::vector<std::int32_t> motionsX;
    };
    // Each case starts where the one before it stopped. The first stays at 0; the second moves 1
    // mm, 20 steps, and skips 1.02 as within the resolution. The third goes from 1 to 2, to 3 and
    // back to 1, which gives 20, 20 and -40.
    const SCase cases[] = {
        {"every position held", {{0.0, 0.0}, {0.01, -0.01}}, {}},
        {"the last ones equal the reached one", {{1.0, 0.0}, {1.0, 0.0}, {1.02, 0.0}}, {20}},
        {"three moves", {{2.0, 0.0}, {3.0, 0.0}, {1.0, 0.0}}, {20, 20, -40}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.what);
        EXPECT_EQ(run(makeScript({listCommand(0, 2000, item.positions)})), "successful");
        EXPECT_EQ(motionsX(), item.motionsX);
    }
}

TEST_F(XYCommands, list_pausesDelayInMsAfterEachReachedPosition)
{
    ASSERT_TRUE(start(makeScript({listCommand(500, -1, {{1.0, 0.0}, {2.0, 0.0}})})));
    settle();
    // The motion is ended by hand, because the test has to look in while the command is pausing.
    ASSERT_TRUE(m_stepperX.endMotion());
    settle();
    EXPECT_EQ(motionsX(), std::vector<std::int32_t>{20});
    advance(490);
    settle();
    EXPECT_TRUE(motionsX().empty()) << "still pausing";
    advance(10);
    settle();
    EXPECT_EQ(motionsX(), std::vector<std::int32_t>{20});
    finishMoves();
    // The pause also follows the last position, so the command succeeds only after another 500 ms.
    advance(500);
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(XYCommands, list_failsWhileAnAxisMovesOrWithoutWait)
{
    EXPECT_EQ(run(makeScript({listCommand(0, 0, {{1.0, 0.0}})})), "failed");
    // Unlike the single move, the list fails when the latest state has a null coordinate.
    publish(Null(), Null(0.0));
    EXPECT_EQ(run(makeScript({listCommand(0, 1000, {{1.0, 0.0}})})), "failed");
    EXPECT_TRUE(motionsX().empty());
}

TEST_F(XYCommands, calibrate_succeedsWhenBothAxesReport)
{
    EXPECT_EQ(run(makeScript({calibrateCommand(0)})), "failed");
    EXPECT_TRUE(reports().empty());
    // The axes are first moved away from zero, so the final "0 0" must come from the calibration.
    EXPECT_EQ(run(makeScript({moveCommand("1.0", "1.0", 2, 1000), calibrateCommand(10000)})), "successful");
    EXPECT_EQ(reports().back(), "0 0");
}

TEST_F(XYCommands, isAtPosition_withoutAPositioning_isFalse)
{
    publish(Null(0.0), Null(0.0));
    const MSGI::CMsgRef latest = EXYI::CMsgEXYMoveStateChanged::getLatest();
    const EXYI::CMsgEXYMoveStateChanged* state = EXYI::CMsgEXYMoveStateChanged::asState(latest);
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->isAtPosition(Null(0.0), Null(0.0)));
    EXPECT_FALSE(state->isAtPosition(Null(), Null()));
    // Values that no published state contains show whether the outputs were written. With both
    // coordinates known both are set; with X null the call answers false and Y keeps 0 instead of
    // taking the new 2.
    double x = 7.0;
    double y = 7.0;
    EXPECT_TRUE(EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver::getLastPosition(x, y));
    EXPECT_EQ(x, 0.0);
    publish(Null(), Null(2.0));
    EXPECT_FALSE(EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver::getLastPosition(x, y));
    EXPECT_EQ(y, 0.0) << "left unchanged";
}

TEST_F(XYCommands, stateSendLine_namesAMovingAxis)
{
    TCSI::CTraceChannel& channel = EXYI::CMsgEXYMoveStateChanged::getClassChannel().getTraceChannel();
    const std::int32_t level = channel.getCurrentLevel();
    channel.setCurrentLevel(TCSI::kInfo);
    beginTrace();
    publish(Null(), Null(2.5));
    publish(Null(-1.0), Null());
    const std::string trace = takeTrace();
    channel.setCurrentLevel(level);
    // A null coordinate is printed as "moving" and a known one with its unit.
    EXPECT_NE(trace.find(" PositionX: moving PositionY: 2.5mm \n"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" PositionX: -1mm PositionY: moving \n"), std::string::npos) << trace;
}

}  // namespace
}  // namespace xytest
