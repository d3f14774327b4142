// The foot's sensor test against a scripted foot: its LED switching, the XY polling, the turned and summed movement it publishes, stops and failures.
#include "FootLinkFixture.h"

#include "ASL/CGetLed.h"
#include "ASL/CGetXYData.h"
#include "ASL/CSetLed.h"
#include "ASL/CTestZrgSensor.h"
#include "ASL/CZrgVersions.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SRCI/CMsgSRCTestResponse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace regulatortest {

namespace {

// What the test publishes, one line per message: "245 3", "247 45", "response 1".
class CSensorListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                        public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseReceiver {
public:
    // Subscribes to the three published values. The fixture makes this object on its "UI" thread,
    // so the subscription is made there and not on the test's thread.
    CSensorListener()
    {
        for (std::int32_t id : {ASL::CTestZrgSensor::kXPositionId, ASL::CTestZrgSensor::kYPositionId,
                                ASL::CTestZrgSensor::kDirectionId}) {
            PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver::setListening(id, true);
        }
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        // A message without a parameter or without a value has nothing to print and leaves no
        // line.
        if (!parameter || parameter->getValue() == nullptr) {
            return;
        }
        std::array<char, 48> text{};
        // The direction is a float and is printed with %g, which keeps six significant digits and
        // drops trailing zeros: 45 gives "247 45" and 53.130102 gives "247 53.1301". Both
        // positions are printed as whole numbers.
        if (parameter->getId() == ASL::CTestZrgSensor::kDirectionId) {
            std::snprintf(text.data(), text.size(), "%d %g", parameter->getId(),
                          static_cast<double>(parameter->getValue()->getFloat()));
        } else {
            std::snprintf(text.data(), text.size(), "%d %d", parameter->getId(),
                          static_cast<int>(parameter->getValue()->getLong()));
        }
        m_lines.add(text.data());
    }
    void onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message) override
    {
        m_lines.add("response " + std::to_string(message.getResponse()));
    }

    testsupport::CLineLog m_lines;
};

// A foot in its application that answers SetLed, GetLed and GetXYData. Its
// LED follows SetLed unless it is made stuck; XY replies come from a queue
// ((0, 0) when it is empty). A held letter's reply waits until `release`.
// Each request is noted in the recorder ("foot: l1", "foot: L", "foot: Z").
class CSensorFoot {
public:
    CSensorFoot(cmdtest::CTestUartPoint& point, CStateRecorder& recorder) : m_point(point), m_recorder(recorder) {}

    void attach()
    {
        // From here on, each write to the point is passed to `answer`, and the string it returns
        // is the foot's reply; an empty one means no reply.
        m_point.setResponder([this](const std::string& written) { return answer(written); });
    }
    void setLedStuck(bool stuck)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_ledStuck = stuck;
    }
    void queueXY(std::int16_t x, std::int16_t y)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_xy.emplace_back(x, y);
    }
    void hold(char letter)
    {
        // One letter can be held at a time, and it must be set before the request is written,
        // since `answer` compares it when the request comes in.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_held = letter;
    }
    // Sends the held reply now.
    void release()
    {
        // The reply is taken out under the lock but sent after it is let go. Sending may lead to
        // the next request, and `answer` locks the same mutex, which can't be locked twice.
        // Clearing `m_held` lets later requests with that letter through: after a held "l1", the
        // "l0" of the switch-off is answered at once.
        std::string reply;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            reply = std::exchange(m_heldReply, {});
            m_held = 0;
        }
        m_point.deviceSends(reply);
    }

private:
    std::string answer(const std::string& written)
    {
        if (written.empty()) {
            return {};
        }
        std::lock_guard<std::mutex> guard(m_mutex);
        const char letter = written[0];
        std::string note = std::string("foot: ") + letter;
        std::string reply;
        // The second byte carries the wanted state, 1 for on; any other value counts as off. The
        // length check keeps `written[1]` inside the request.
        if (letter == 'l' && written.size() >= 2) {
            note += written[1] == 1 ? "1" : "0";
            if (!m_ledStuck) {
                m_led = written[1] == 1;
            }
            // The reply is the same whether or not the LED followed, so a stuck LED shows only in
            // the answer to the next 'L'.
            reply = "\x06";
        } else if (letter == 'L') {
            // The state is appended as a char, so a LED that is off still gives a reply of two
            // bytes, the second being zero.
            reply = std::string("L") + static_cast<char>(m_led ? 1 : 0);
        } else if (letter == 'Z') {
            std::pair<std::int16_t, std::int16_t> xy{0, 0};
            if (!m_xy.empty()) {
                xy = m_xy.front();
                m_xy.pop_front();
            }
            // Five bytes in all: the letter, then x and y with the high byte first. For -4 the
            // bits are 0xFFFC, sent as 0xFF and 0xFC; going through the unsigned type makes the
            // shift work on the plain bit pattern.
            reply = "Z";
            for (std::int16_t value : {xy.first, xy.second}) {
                const auto bits = static_cast<std::uint16_t>(value);
                reply += static_cast<char>(bits >> 8U);
                reply += static_cast<char>(bits & 0xFFU);
            }
        }
        // Noted before the check for a held letter, so a request whose reply is kept back still
        // appears in the log at the moment it arrived.
        m_recorder.note(note);
        if (letter == m_held) {
            m_heldReply = reply;
            return {};
        }
        return reply;
    }

    cmdtest::CTestUartPoint& m_point;
    CStateRecorder& m_recorder;
    // Guards the fields below, which the test body changes while `answer` may be running for a
    // write made on another thread.
    std::mutex m_mutex;
    bool m_led{false};
    bool m_ledStuck{false};
    std::deque<std::pair<std::int16_t, std::int16_t>> m_xy;
    char m_held{0};
    std::string m_heldReply;
};

// Joins a real sensor test and its three commands to the scripted foot. Calls to the test go
// through `m_thread`, its published values arrive on `m_other`, and `m_states` records state
// changes and foot requests in one common order, so that a single list can check how they
// interleave.
class SensorTestTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        m_other = makeOwnerThread("UI", 12);
        m_listener = makeOn<CSensorListener>(m_other);
        // The foot must be able to answer before the behaviors start below.
        m_foot.attach();
        m_runner = std::make_unique<ASL::CCommandRunner>(m_thread);
        m_getLed = std::make_unique<ASL::CGetLed>(*m_reader, *m_writer);
        m_setLed = std::make_unique<ASL::CSetLed>(*m_reader, *m_writer);
        m_getXYData = std::make_unique<ASL::CGetXYData>(*m_reader, *m_writer);
        m_test = std::make_unique<ASL::CTestZrgSensor>(m_thread, *m_reader, *m_writer);
        // The test borrows the runner, the commands and the versions as plain pointers, so all of
        // them have to stay alive until `TearDown` has destroyed it.
        m_test->setCommandRunner(m_runner.get());
        m_test->setGetXYData(m_getXYData.get());
        m_test->setSetLed(m_setLed.get());
        m_test->setGetLed(m_getLed.get());
        m_test->setVersions(&m_versions);
        // A poll interval of 50 ms and no turning of the sensor. With the resolution of 1 set
        // below, one count of the foot is one unit in the sums.
        m_test->setSettings({50, 0.0});
        runOn(m_thread, [&] {
            m_versions.setSensorResolutionX(1.0F);
            m_versions.setSensorResolutionY(1.0F);
        });
        // Watching begins before the start, and the lines that the start itself produces are
        // thrown away below, so each test begins with empty logs.
        m_states.watch(*m_test);
        runOn(m_thread, [&] {
            m_runner->startBehavior();
            m_test->startBehavior();
        });
        settle();
        m_states.take();
        m_listener->m_lines.take();
    }

    void TearDown() override
    {
        // The sensor test goes first, while the link, the commands and the threads it uses still
        // exist. The listener is then destroyed on the thread it was made on.
        m_test.reset();
        destroyOn(m_other, m_listener);
        LinkFixture::TearDown();
    }

    // The test as the job runner would start it, then its start.
    void start()
    {
        // `execute` hands over the client that later gets "commandDone" or "commandFailed"; the
        // run itself begins with `doStart`.
        step([&] { runOn(m_thread, [&] { m_test->execute(&m_client, nullptr); }); });
        step([&] { runOn(m_thread, [&] { m_test->doStart(); }); });
    }
    void stop()
    {
        // Each stop passes a fresh callback from `m_waiter`, whose `done` counts the completed
        // ones over the whole test.
        step([&] { runOn(m_thread, [&] { m_test->doStopTestZrgSensor(m_waiter.make()); }); });
    }
    void publishing(bool on)
    {
        runOn(m_thread, [&] { m_test->setPublishResults(on); });
    }
    // The XY reply `(x, y)` measured and published, on the test's thread.
    void measure(std::int32_t x, std::int32_t y)
    {
        // Bypasses the foot and the poll timer. Calculating and publishing happen in one go on the
        // test's thread, and `settle` then lets the messages reach the listener on its own thread.
        runOn(m_thread, [&] {
            m_test->calculateResult(x, y);
            m_test->publishResults();
        });
        settle();
    }

    OMThread* m_other{nullptr};
    std::unique_ptr<CSensorListener> m_listener;
    CStateRecorder m_states;
    // Keeps references to `m_point` and `m_states`, so the recorder is declared before it and
    // outlives it.
    CSensorFoot m_foot{m_point, m_states};
    CRecordingClient m_client;
    ASL::CZrgVersions m_versions;
    std::unique_ptr<ASL::CGetLed> m_getLed;
    std::unique_ptr<ASL::CSetLed> m_setLed;
    std::unique_ptr<ASL::CGetXYData> m_getXYData;
    std::unique_ptr<ASL::CTestZrgSensor> m_test;
};

TEST_F(SensorTestTest, ARunSwitchesTheLedOnPollsAndSwitchesItOffBeforeItReportsDone)
{
    publishing(true);
    m_foot.queueXY(7, 7);  // the first reply after the start counts as (0, 0)
    m_foot.queueXY(3, -4);
    start();
    // One poll interval: the timeout in `waiting` fires once and fetches the second queued reply.
    // Y is reversed, so (3, -4) becomes (3, 4) and the direction is atan(4 / 3) = 53.1301 degrees.
    advance(50);
    settle();
    // The job runner's start is dropped in idle: only `doStart` starts the test.
    EXPECT_EQ(m_states.take(), (Lines{"Drop evASLCommandDone#8211",
                                      "Transition testZrgSensorIdle->switchingLedOn",
                                      "Exit idle",
                                      "Exit testZrgSensorIdle",
                                      "Enter switchingLedOn",
                                      "Enter settingLed",
                                      "Enter settingLed_running",
                                      "foot: l1",
                                      "Transition settingLed->checkingLedOn",
                                      "Exit settingLed_running",
                                      "Exit settingLed",
                                      "Enter checkingLedOn",
                                      "Enter running",
                                      "foot: L",
                                      "Transition checkingLedOn->LED_ONHelperState",
                                      "Exit running",
                                      "Exit checkingLedOn",
                                      "Enter LED_ONHelperState",
                                      "Transition LED_ONHelperState->testRunning",
                                      "Exit LED_ONHelperState",
                                      "Exit switchingLedOn",
                                      "Enter testRunning",
                                      "Enter gettingXYData",
                                      "foot: Z",
                                      "Transition gettingXYData->waiting",
                                      "Exit gettingXYData",
                                      "Enter waiting",
                                      "Timeout waiting@50",
                                      "Transition waiting->gettingXYData",
                                      "Exit waiting",
                                      "Enter gettingXYData",
                                      "foot: Z",
                                      "Transition gettingXYData->waiting",
                                      "Exit gettingXYData",
                                      "Enter waiting"}));
    // One response on entering the measurement, two with the reset of the first result.
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"response 1", "response 1", "response 1", "245 0", "246 0", "247 0",
                                                 "245 3", "246 4", "247 53.1301"}));
    // The stop arrives between two polls with no request running, so the LED is switched off at
    // once. The switch-off is confirmed by a GetLed before idle is entered.
    stop();
    EXPECT_EQ(m_states.take(), (Lines{"Transition waiting->STOPHelperState",
                                      "Exit waiting",
                                      "Enter STOPHelperState",
                                      "Transition STOPHelperState->switchingLedOff",
                                      "Exit STOPHelperState",
                                      "Exit testRunning",
                                      "Enter switchingLedOff",
                                      "Enter resettingLed",
                                      "foot: l0",
                                      "Transition resettingLed->checkingLedOff",
                                      "Exit resettingLed",
                                      "Enter checkingLedOff",
                                      "foot: L",
                                      "Transition checkingLedOff->LED_OFFHelperState",
                                      "Exit checkingLedOff",
                                      "Enter LED_OFFHelperState",
                                      "Transition LED_OFFHelperState->idle",
                                      "Exit LED_OFFHelperState",
                                      "Exit switchingLedOff",
                                      "Enter testZrgSensorIdle",
                                      "Enter idle"}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
    EXPECT_EQ(m_waiter.done(), 1);
    // The log shows the increments as the foot sent them: y is -4 here, although the published Y
    // position is 4.
    EXPECT_EQ(aslLines(TCSI::kInfo, "xIncrements= 3"), 1U);
    EXPECT_EQ(aslLines(TCSI::kInfo, "yIncrements= -4"), 1U);
    EXPECT_EQ(aslLines(TCSI::kInfo, "sendCommandDone"), 1U);
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

// The entered states and the foot's requests, in their order.
Lines entriesAndRequests(const Lines& lines)
{
    // Leaves out the exits, transitions and timeouts, so a test can check the path taken without
    // listing each step. `rfind` with position 0 matches only at the start of the line.
    Lines kept;
    for (const std::string& line : lines) {
        if (line.rfind("foot: ", 0) == 0 || line.rfind("Enter ", 0) == 0) {
            kept.push_back(line);
        }
    }
    return kept;
}

// The stops that must wait for a running request: what follows its reply.
TEST_F(SensorTestTest, AStopWaitsForTheRunningRequestThenSwitchesTheLedOff)
{
    struct Case {
        const char* name;
        char held;
        Lines afterStop;
        Lines afterReply;
    };
    // Both cases run in one fixture, the second from the idle state in which the first ended. The
    // held letter decides where the stop hits: 'l' while the LED is being switched on, 'Z' while
    // the first movement is being read.
    for (const Case& c : {Case{"during SetLed on: off without checking",
                               'l',
                               {"Enter settingLed_stopping"},
                               {"Enter STOPPEDHelperState", "Enter switchingLedOff", "Enter resettingLed", "foot: l0",
                                "Enter checkingLedOff", "foot: L", "Enter LED_OFFHelperState",
                                "Enter testZrgSensorIdle", "Enter idle"}},
                          Case{"during GetXYData: its data dropped",
                               'Z',
                               {"Enter waitForCmdExecution"},
                               {"Enter testRunning_STOPHelperState", "Enter switchingLedOff", "Enter resettingLed",
                                "foot: l0", "Enter checkingLedOff", "foot: L", "Enter LED_OFFHelperState",
                                "Enter testZrgSensorIdle", "Enter idle"}}}) {
        SCOPED_TRACE(c.name);
        publishing(true);
        // Set before the start, so the request is already hanging without a reply when `start`
        // returns.
        m_foot.hold(c.held);
        start();
        // Drops all that led up to the hanging request, including the "response 1" sent on
        // entering the measurement, so that the checks below see just the effects of the stop and
        // of the late reply.
        m_states.take();
        m_listener->m_lines.take();
        stop();
        EXPECT_EQ(entriesAndRequests(m_states.take()), c.afterStop);
        // The client must not hear of the end while the request is still open; "commandDone" comes
        // after the LED is off.
        EXPECT_EQ(m_client.m_lines.take(), Lines{});
        m_foot.release();
        settle();
        EXPECT_EQ(entriesAndRequests(m_states.take()), c.afterReply);
        EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
        // A dropped reply publishes nothing, not even the reset of the results.
        EXPECT_EQ(m_listener->m_lines.take(), Lines{});
    }
    // The waiter is not reset between the cases, so this is one completed stop for each.
    EXPECT_EQ(m_waiter.done(), 2);
}

TEST_F(SensorTestTest, AStopWhileIdleReportsDoneAtOnce)
{
    // Gives the test its client without starting it: in idle the event is dropped, which is the
    // one line seen in the states below.
    step([&] { runOn(m_thread, [&] { m_test->execute(&m_client, nullptr); }); });
    stop();
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
    EXPECT_EQ(m_states.take(), Lines{"Drop evASLCommandDone#8211"});
    // Nothing went to the foot, so a stop in idle does not touch the LED.
    EXPECT_EQ(m_point.takeWritten(), "");
    EXPECT_EQ(m_waiter.done(), 1);
}

TEST_F(SensorTestTest, AFootThatKeepsItsLedOffGetsFiveSetLedThenTheTestFails)
{
    // The foot still acknowledges each SetLed, so the fault is found only by the GetLed that
    // follows it. Each of the five attempts is therefore a pair, "l1" and "L".
    m_foot.setLedStuck(true);
    start();
    const Lines lines = entriesAndRequests(m_states.take());
    Lines requests;
    for (const std::string& line : lines) {
        if (line.rfind("foot: ", 0) == 0) {
            requests.push_back(line);
        }
    }
    Lines expected;
    for (int i = 0; i < 5; ++i) {
        expected.insert(expected.end(), {"foot: l1", "foot: L"});
    }
    // No switch-off: the LED is left as it is.
    EXPECT_EQ(requests, expected);
    // The check below steps back three entries from the end, which needs at least three to be
    // there.
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
              (Lines{"Enter LED_FAILEDHelperState", "Enter testZrgSensorIdle", "Enter sendingCommandFailed"}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
    EXPECT_EQ(aslLines(TCSI::kError, "cannot switch ZRG-Foot-LED on"), 1U);
    EXPECT_EQ(aslLines(TCSI::kInfo, "CTestZrgSensorFailed"), 1U);
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution command CTestZrgSensor failed."), 1U);

    // A failure that arrives afterwards, or while idle, is reported again.
    step([&] { runOn(m_thread, [&] { m_test->commandTimeout(); }); });
    // The failing state is left and entered again, so the client gets a second "commandFailed"
    // even though no run is active.
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition testZrgSensorIdle->sendingCommandFailed", "Exit sendingCommandFailed",
                     "Exit testZrgSensorIdle", "Enter testZrgSensorIdle", "Enter sendingCommandFailed"}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
    // Two, as the line from the first failure is still counted.
    EXPECT_EQ(aslLines(TCSI::kInfo, "CTestZrgSensorFailed"), 2U);
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(SensorTestTest, AFailedRequestWhileMeasuringEndsTheTestWithTheLedOn)
{
    start();
    m_states.take();
    // The LED is on and the test is waiting at this point. The next poll, 50 ms later, is written
    // but gets no answer, and the four steps of 100 ms give the request time to fail.
    m_point.setResponder(nullptr);  // the foot goes silent
    advance(50);
    for (int i = 0; i < 4; ++i) {
        advance(100);
    }
    settle();
    const Lines lines = entriesAndRequests(m_states.take());
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"Enter testZrgSensorIdle", "Enter sendingCommandFailed"}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
    // The search starts at index 2 to pass over the two bytes of the SetLed that switched the LED
    // on. Another 'l' after them would be a switch-off, which a failed run does not send.
    EXPECT_EQ(m_point.takeWritten().find('l', 2), std::string::npos);
}

TEST_F(SensorTestTest, TheMovementIsTurnedScaledAndSummedAndItsDirectionFound)
{
    struct Case {
        const char* name;
        double angle;
        float resolution;
        std::int32_t x;
        std::int32_t y;
        double xSum;
        double ySum;
        double betaMin;
        double betaMax;
    };
    // u and v are the movement after reversing y, turning and scaling. The direction comes from
    // this one movement and not from the sums: (10000, -7) resets both sums yet still gives atan(7
    // / 10000), about 0.04 degrees. With u = 0 it is 0 whatever v is, and (4, 3) gives v = -3 and
    // so 360 - 36.87 = 323.13 degrees. The limit of 10000 holds for positive sums only, hence
    // -20000 stays.
    for (const Case& c : {Case{"no movement", 0.0, 1.0F, 0, 0, 0.0, 0.0, 0.0, 0.0},
                          Case{"u = 0, v not 0", 0.0, 1.0F, 0, 5, 0.0, -5.0, 0.0, 0.0},
                          Case{"u < 0, v = 0", 0.0, 1.0F, -3, 0, -3.0, 0.0, 180.0, 180.0},
                          Case{"u > 0, v < 0", 0.0, 1.0F, 4, 3, 4.0, -3.0, 270.0, 360.0},
                          Case{"u > 0, v > 0", 0.0, 1.0F, 1, -1, 1.0, 1.0, 45.0 - 1e-6, 45.0 + 1e-6},
                          Case{"u < 0, v > 0", 0.0, 1.0F, -1, -1, -1.0, 1.0, 135.0 - 1e-6, 135.0 + 1e-6},
                          Case{"scaled by the resolution", 0.0, 0.02F, 500, 0, 10.0, 0.0, 0.0, 0.0},
                          Case{"turned by 90 degrees", 90.0, 1.0F, 0, -2, 2.0, 0.0, 0.0, 1e-6},
                          Case{"X sum reaching 10000 resets both", 0.0, 1.0F, 10000, -7, 0.0, 0.0, 0.0, 0.1},
                          Case{"Y sum reaching 10000 resets both", 0.0, 1.0F, 3, -10000, 0.0, 0.0, 0.0, 90.0},
                          Case{"-20000 stays", 0.0, 1.0F, -20000, 20000, -20000.0, -20000.0, 180.0, 270.0}}) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so the sums start from zero. It is never started, as the
        // calculation needs only the settings and the versions.
        auto test = std::make_unique<ASL::CTestZrgSensor>(m_thread, *m_reader, *m_writer);
        test->setSettings({50, c.angle});
        test->setVersions(&m_versions);
        runOn(m_thread, [&] {
            m_versions.setSensorResolutionX(c.resolution);
            m_versions.setSensorResolutionY(c.resolution);
            test->calculateResult(c.x, c.y);
        });
        // A small tolerance, because the resolution is a float: 500 times 0.02F is not exactly 10.
        EXPECT_NEAR(test->getXSum(), c.xSum, 1e-5);
        EXPECT_NEAR(test->getYSum(), c.ySum, 1e-5);
        // Checked as a range: where the result is exact both limits are equal, and elsewhere they
        // leave room for rounding or just name the quadrant.
        EXPECT_GE(test->getBeta(), c.betaMin);
        EXPECT_LE(test->getBeta(), c.betaMax);
    }
    EXPECT_EQ(aslLines(TCSI::kInfo, "XSum= -20000"), 1U);
}

TEST_F(SensorTestTest, OnlyChangedValuesArePublishedWithHalvesRoundedAwayFromZero)
{
    runOn(m_thread, [&] {
        // Half a unit per count, so that odd counts give sums ending in .5 and the rounding can be
        // seen.
        m_versions.setSensorResolutionX(0.5F);
        m_versions.setSensorResolutionY(0.5F);
    });
    publishing(true);
    struct Step {
        std::int32_t x;
        std::int32_t y;
        Lines published;
    };
    // y is reversed: y = -5 adds 2.5 to the Y sum.
    for (const Step& s : {Step{0, 0, {"245 0", "246 0", "247 0"}}, Step{5, -5, {"245 3", "246 3", "247 45"}},
                          Step{-10, 10, {"245 -3", "246 -3", "247 225"}}, Step{-10, 10, {"245 -8", "246 -8"}},
                          Step{0, 0, {"247 0"}}, Step{0, 0, {}}}) {
        // The X sum runs 0, 2.5, -2.5, -7.5 and is published as 0, 3, -3, -8. The fourth step
        // repeats the direction of 225, so just the positions are sent. The fifth has no movement,
        // which turns the direction to 0 and leaves the sums alone, and the sixth changes nothing
        // and sends nothing.
        measure(s.x, s.y);
        EXPECT_EQ(m_listener->m_lines.take(), s.published) << s.x << " " << s.y;
    }
}

TEST_F(SensorTestTest, ADirectionChangeBelow1e13IsNotPublished)
{
    publishing(true);
    // Sets the starting point: X is 1000 and the last published direction is 0, against which the
    // next two movements are compared.
    measure(1000, 0);
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"245 1000", "246 0", "247 0"}));
    // A sensor turned by a tiny negative angle sees the X movement as a tiny positive direction.
    runOn(m_thread, [&] { m_test->setSettings({50, -1e-14}); });
    measure(1, 0);
    // Shows that the direction did change, to about 1e-14, so its missing line is due to the
    // threshold and not to an unchanged value. X grows by one in each step, so its line proves
    // that publishing took place.
    EXPECT_GT(m_test->getBeta(), 0.0);
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"245 1001"});
    runOn(m_thread, [&] { m_test->setSettings({50, -1e-12}); });
    // Now the direction is about 1e-12, far enough from the last published 0 to be sent.
    measure(1, 0);
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"245 1002", "247 1e-12"}));
}

TEST_F(SensorTestTest, WithPublishingOffNothingIsSentAndTheResetStaysPending)
{
    // The first reply after a start is not counted, so the 20 has to come second to reach the sum.
    m_foot.queueXY(0, 0);
    m_foot.queueXY(20, 0);
    start();
    advance(50);
    settle();
    // Measuring and summing go on with publishing off; only the sending and the reset tied to it
    // are put off.
    EXPECT_DOUBLE_EQ(m_test->getXSum(), 20.0);
    EXPECT_TRUE(m_test->isResetRequested());
    // Only the response of the measurement's start.
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"response 1"});
    EXPECT_EQ(aslLines(TCSI::kInfo, "XSum= 20"), 1U);
    // The next poll finds the foot's queue empty and reads (0, 0). The pending reset is carried
    // out first, so X is published as 0 and the 20 gathered before is never sent.
    publishing(true);
    advance(50);
    settle();
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"response 1", "response 1", "245 0", "246 0", "247 0"}));
    EXPECT_FALSE(m_test->isResetRequested());
}

TEST_F(SensorTestTest, APollIntervalBelow10MsCountsAs10)
{
    // The lower limit is applied to the stored interval, so `getPollInterval` returns the raised
    // value; 75 is above the limit and is kept as given.
    m_test->setSettings({0, 0.0});
    EXPECT_EQ(m_test->getPollInterval(), 10U);
    m_test->setSettings({75, 0.0});
    EXPECT_EQ(m_test->getPollInterval(), 75U);
}

TEST_F(SensorTestTest, ATerminationEndsTheTestInEveryState)
{
    start();
    m_states.take();
    // The run has already had its first XY reply and waits for the next poll, so the termination
    // has to end a pending timer as well as the state.
    step([&] { runOn(m_thread, [&] { m_test->prepareTermination(m_waiter.make()); }); });
    const Lines lines = m_states.take();
    // `back` on an empty list would be undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Enter terminationPrepared");
    EXPECT_EQ(m_waiter.done(), 1);
    // Nothing is polled any more.
    m_point.takeWritten();
    // Two poll intervals: a timer still running would write at least one more 'Z' in this time.
    advance(100);
    settle();
    EXPECT_EQ(m_point.takeWritten(), "");
}

}  // namespace

}  // namespace regulatortest
