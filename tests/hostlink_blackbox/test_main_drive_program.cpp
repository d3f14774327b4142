// The main drive in the running program: a host's script drives the simulated main motor and reads what the drive set up.
#include "HostLinkProgramTest.h"
#include "ParameterNotices.h"

#include "HostLinkFormat.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

using testsupport::element;
using testsupport::setItem;

std::string checkInput(const std::string& name, int value, int timeoutMs)
{
    return element("CCmdIOPDigitalInputCheckValue", "<TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs><Name>" +
                                                        name + "</Name><Value>" + std::to_string(value) +
                                                        "</Value><PollingTimeMs>20"
                                                        "</PollingTimeMs>");
}

class MainDriveProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        // The power-down observer watches from the start step on: the test
        // waits for the start banner.
        m_link.run().writeTraceLevels("SYM=4");
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine("SYM/Info/Master> ********** Start ***********"));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(awaitChannels(*m_host, {2}));
        // In sewing mode the sewing controller holds the upper shaft and
        // keeps the start of an empty machine disabled: these tests drive
        // the shaft themselves, out of sewing.
        ASSERT_EQ(leaveSewing(*m_host), "onCmdExecuterSuccessful");
    }
    void TearDown() override
    {
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                if (!m_expectFatalError) {
                    EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                }
                EXPECT_EQ(line.find("UMS_CDrive/Error"), std::string::npos) << line;
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // Runs `commands` as a composite from the data directory's file `name`;
    // how it ended. The parameter notices that come meanwhile are kept for
    // `nextNotice`: the speed the script's output sets, for one, may be
    // reached and told before the script is answered.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        return HostLinkProgramTest::runFile(*m_host, name, commands,
                                            [this](const hostlink::SMessage& message) { m_early.keep(message); });
    }
    // The next parameter notice (those kept while scripts ran first), or
    // none within `limitMs`.
    std::optional<std::string> nextNotice(int limitMs) { return m_early.next(*m_host, limitMs); }

    // Injects a message on channel 6; whether the host got its answer.
    bool inject(const std::string& type, const std::string& attributes)
    {
        const std::optional<std::string> text =
            hostlink::encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + type + "\">" +
                                 attributes + "</Message></CMessageSender>");
        return text.has_value() && m_host->sendMessage(6, *text) &&
               m_host->receiveMessageOn(6, kReplyLimitMs).has_value();
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    bool m_expectFatalError{false};
    notices::CEarlyNotices m_early;
};

std::string checkClock(int timeoutMs, bool active)
{
    return element("CCmdUSSCheckState", "<TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs><Active>" +
                                            (active ? "1" : "0") + "</Active>");
}

// The drive sets the direction forward when it starts; the simulated motor
// turns at the rpm an output value stands for; the power-down stops it.
TEST_F(MainDriveProgram, theMotorTurnsAtTheCalibratedSpeed_andThePowerDownStopsIt)
{
    EXPECT_EQ(runFile("direction.xml", checkInput("diUmsAbDirection", 1, 5000)), "onCmdExecuterSuccessful");
    EXPECT_EQ(
        runFile("turn.xml", element("CCmdIOPAnalogOutputSetValue", "<Name>aoMainMotor</Name><Value>31750</Value>") +
                                checkInput("diSpeed2", 600, 2000)),
        "onCmdExecuterSuccessful");
    EXPECT_EQ(
        runFile("powerdown.xml", element("CCmdMsg",
                                         "<Message TYPE=\"CMsgPFEChangeItemValue\"><itemId>PowerDownSensor</itemId>"
                                         "<value>1</value></Message>") +
                                     checkInput("diSpeed2", 0, 5000)),
        "onCmdExecuterSuccessful");
}

// The speed a host hears on the parameter channel: 158 `VXK_CURRENT_SPEED`,
// measured from the shaft's encoder. Listened values arrive as texts
// "4 158 <rpm>".
class MainDriveSpeed : public MainDriveProgram {
protected:
    // The next value of 158 heard within `limitMs`; nothing when none came.
    std::optional<std::int32_t> nextSpeed(int limitMs)
    {
        const std::optional<std::string> message = nextNotice(limitMs);
        if (!message.has_value()) {
            return std::nullopt;
        }
        const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(*message);
        if (!texts.has_value() || texts->size() != 1 || texts->front().rfind("4 158 ", 0) != 0) {
            ADD_FAILURE() << "not a notification of 158: " << hostlink::toHex(*message);
            return std::nullopt;
        }
        return std::stoi(texts->front().substr(6));
    }
    // Waits up to `limitMs` (as long as the other limits of a slowed program) for a value of 158 within
    // `low`..`high`; the last one heard.
    std::optional<std::int32_t> waitForSpeed(std::int32_t low, std::int32_t high, int limitMs)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(limitMs));
        std::optional<std::int32_t> last;
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
            const std::optional<std::int32_t> speed = nextSpeed(static_cast<int>(left) + 1);
            if (!speed.has_value()) {
                break;
            }
            last = speed;
            if (low <= *speed && *speed <= high) {
                return speed;
            }
        }
        return last;
    }
};

std::string motorOutput(int value)
{
    return element("CCmdIOPAnalogOutputSetValue",
                   "<Name>aoMainMotor</Name><Value>" + std::to_string(value) + "</Value>");
}

TEST_F(MainDriveSpeed, aHostListeningToTheCurrentSpeedHearsTheShaftTurnAndStop)
{
    ASSERT_TRUE(awaitChannels(*m_host, {1}));
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, 158})));
    EXPECT_EQ(nextSpeed(kReplyLimitMs), 0);

    // 31750 is 600 rpm.
    ASSERT_EQ(runFile("turn.xml", motorOutput(31750)), "onCmdExecuterSuccessful");
    // Readings of a machine held up by load come out low; one within the
    // bounds is enough.
    const std::optional<std::int32_t> turning = waitForSpeed(588, 612, 10000);
    ASSERT_TRUE(turning.has_value());
    EXPECT_GE(*turning, 588);
    EXPECT_LE(*turning, 612);

    ASSERT_EQ(runFile("stop.xml", motorOutput(0)), "onCmdExecuterSuccessful");
    EXPECT_EQ(waitForSpeed(0, 0, 3000), 0);
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("Unknown Window"), std::string::npos) << line;
        EXPECT_EQ(line.find("Messages Pending than Receivers"), std::string::npos) << line;
    }
}

std::string moveCommand(const char* type, const std::string& window, int rotations, int speed, int timeoutMs)
{
    return element(type, "<WindowName>" + window +
                             "</WindowName><SoftStop>0</SoftStop><Direction>1</Direction>"
                             "<Rotations>" +
                             std::to_string(rotations) + "</Rotations><Speed>" + std::to_string(speed) +
                             "</Speed><TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs>");
}

std::string checkResult(int state, int timeoutMs)
{
    return element("CCmdUMSCheckResult", "<Result>" + std::to_string(state) + "</Result><TimeoutMs>" +
                                             std::to_string(timeoutMs) + "</TimeoutMs>");
}

// A script moves the shaft through the position controller: without the
// safety clock the start is refused and the shaft stays; with the foot
// control it runs at 600 rpm and then stops in the needle's top window.
TEST_F(MainDriveSpeed, aScriptRunsTheShaftAndStopsItInTheTopWindow)
{
    ASSERT_TRUE(awaitChannels(*m_host, {1}));
    EXPECT_EQ(runFile("refused.xml", moveCommand("CCmdUMSStartMoveToWindow", "", 1, 600, 1000)), "onCmdExecuterFailed");
    EXPECT_EQ(runFile("stands.xml", checkInput("diSpeed2", 0, 0)), "onCmdExecuterSuccessful");

    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, 158})));
    EXPECT_EQ(nextSpeed(kReplyLimitMs), 0);
    EXPECT_EQ(runFile("start.xml", setItem("FootControlSensor", "0.5") + checkClock(500, true) +
                                       moveCommand("CCmdUMSStartMoveToWindow", "", 1, 600, 1000) + checkResult(1, 0)),
              "onCmdExecuterSuccessful");
    const std::optional<std::int32_t> turning = waitForSpeed(588, 612, 10000);
    ASSERT_TRUE(turning.has_value());
    EXPECT_GE(*turning, 588);
    EXPECT_LE(*turning, 612);

    EXPECT_EQ(runFile("position.xml",
                      moveCommand("CCmdUMSMoveToWindow", "USC_NeedleStopTop", 0, 50, 5000) +
                          element("CCmdUMSWindowStateToVariable",
                                  "<WindowName>USC_NeedleStopTop</WindowName><Variable>Top</Variable>"
                                  "<UpdatePermanently>0</UpdatePermanently>") +
                          element("CCmdCheckVariable", "<Name>Top</Name><Value>1</Value><TimeoutMs>0</TimeoutMs>")),
              "onCmdExecuterSuccessful");
    EXPECT_EQ(waitForSpeed(0, 0, 3000), 0);
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("UMS_CPositionControl/Error"), std::string::npos) << line;
        EXPECT_EQ(line.find("Assert"), std::string::npos) << line;
    }
}

// The foot control arms the safety circuit's clock; it runs while the motor's
// signal is there and stops 2 s after the last sense of the foot.
TEST_F(MainDriveProgram, theFootControlRunsTheSafetyClock_whileTheMotorSignalIsThere)
{
    EXPECT_EQ(runFile("idle.xml", checkClock(0, true)), "onCmdExecuterFailed");
    EXPECT_EQ(runFile("foot.xml", setItem("FootControlSensor", "0.5") + checkClock(500, true)),
              "onCmdExecuterSuccessful");
    const auto armed = std::chrono::steady_clock::now();
    EXPECT_EQ(runFile("stops.xml", checkClock(3000, false)), "onCmdExecuterSuccessful");
    const auto ranMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - armed).count();
    EXPECT_GE(ranMs, 1500) << ranMs;

    // Without the motor's signal the foot starts the clock, which stops again
    // without ever being announced.
    EXPECT_EQ(runFile("nosignal.xml", setItem("FootControlSensor", "0") + setItem("MainMotorActivationSensor", "0") +
                                          setItem("FootControlSensor", "0.5") + checkClock(500, true)),
              "onCmdExecuterFailed");
}

// A fatal error ends the clock for good: the foot control no longer arms it.
TEST_F(MainDriveProgram, aFatalErrorEndsTheSafetyClock)
{
    ASSERT_TRUE(inject("CMsgEXMThrowException", "<ID>1</ID><Severity>2</Severity><Info>\"test\"</Info>"));
    EXPECT_TRUE(m_link.run().waitForLine("USS/Error/Default> SW Failure - No Retrigger possible"));
    EXPECT_EQ(runFile("foot.xml", setItem("FootControlSensor", "0.5") + checkClock(500, true)), "onCmdExecuterFailed");
    m_expectFatalError = true;
}

// The drive answers a window's registration with its state; outside the
// selected modes (the machine starts in Sewing) the variable is 0.
TEST_F(MainDriveProgram, aWindowStateInModesIsZeroOutsideThem)
{
    const auto inMode = [](const char* window, const char* runModes) {
        return element("CCmdUMSWindowStateInModeToVariable", std::string("<WindowName>") + window +
                                                                 "</WindowName><Variable>Top</Variable><RunMode>" +
                                                                 runModes + "</RunMode><SubMode>*</SubMode>");
    };
    const std::string topIsZero =
        element("CCmdSetVariable", "<Name>Top</Name><Value>5</Value>") + inMode("BR_NeedleUp", "Service") +
        element("CCmdCheckVariable", "<Name>Top</Name><Value>0</Value><TimeoutMs>0</TimeoutMs>");
    // The fixture left sewing: the machine goes back to the mode it starts in.
    ASSERT_EQ(
        runFile("backtosewing.xml", element("CCmdMACChangeSystemMode", "<RunMode>Sewing</RunMode><SubMode></SubMode>")),
        "onCmdExecuterSuccessful");
    EXPECT_EQ(runFile("service.xml", topIsZero), "onCmdExecuterSuccessful");
    EXPECT_EQ(runFile("sewing.xml", inMode("BR_NeedleDown", "Sewing")), "onCmdExecuterSuccessful");
}

// Start control from a host's scripts: a lock at rest runs its nested
// commands; a session's bans are one vote, which refuses a move until the
// session lifts it; the drive's state is checked at once.
TEST_F(MainDriveProgram, scriptsLockAndBanTheStartAndCheckTheDriveState)
{
    EXPECT_EQ(runFile("lock.xml", element("CCmdUMSLockDrive",
                                          "<TimeoutMs>500</TimeoutMs><NestedCommands v=\"CCmdComposite\"><Commands>" +
                                              element("CCmdTrace", "<Level>Error</Level><Text>locked at rest</Text>") +
                                              "</Commands></NestedCommands>")),
              "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_link.run().waitForLine("CCmdTrace: locked at rest"));

    const std::string ban = element("CCmdUMSDisableStart", "<Disable>1</Disable>");
    const std::string lift = element("CCmdUMSDisableStart", "<Disable>0</Disable>");
    const auto nested = [](const std::string& field, const std::string& commands) {
        return "<" + field + " v=\"CCmdComposite\"><Commands>" + commands + "</Commands></" + field + ">";
    };
    const std::string refusedWhileBanned = element(
        "CCmdConditional", nested("CommandCheck", moveCommand("CCmdUMSMoveToWindow", "", 1, 300, 1000)) +
                               nested("CommandSuccessful",
                                      element("CCmdUMSCheckDriveState", "<TimeoutMs>0</TimeoutMs><State>99</State>")) +
                               nested("CommandFailed", lift + element("CCmdUMSCheckDriveDisable",
                                                                      "<TimeoutMs>0</TimeoutMs><Set>0</Set>")));
    EXPECT_EQ(
        runFile("ban.xml", ban + ban + element("CCmdUMSCheckDriveDisable", "<TimeoutMs>0</TimeoutMs><Set>1</Set>") +
                               refusedWhileBanned),
        "onCmdExecuterSuccessful");

    EXPECT_EQ(runFile("rest.xml", element("CCmdUMSCheckDriveState", "<TimeoutMs>0</TimeoutMs><State>0</State>")),
              "onCmdExecuterSuccessful");
    EXPECT_EQ(runFile("moving.xml", element("CCmdUMSCheckDriveState", "<TimeoutMs>0</TimeoutMs><State>1</State>")),
              "onCmdExecuterFailed");
}

// The 55-rpm calibration step changes parameter 290, which a host
// listening on the parameter channel hears.
TEST_F(MainDriveProgram, theCalibrationStepChangesThe55RpmValue)
{
    ASSERT_TRUE(awaitChannels(*m_host, {1}));
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, 290})));
    // The change may come before the script's answer: the runner keeps it.
    const auto next290 = [&]() -> std::optional<std::int32_t> {
        const std::optional<std::string> message = nextNotice(3 * kReplyLimitMs);
        const std::optional<std::vector<std::string>> texts =
            message.has_value() ? hostlink::decodeTexts(*message) : std::nullopt;
        if (!texts.has_value() || texts->size() != 1 || texts->front().rfind("4 290 ", 0) != 0) {
            return std::nullopt;
        }
        return std::stoi(texts->front().substr(6));
    };
    const std::optional<std::int32_t> before = next290();
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(runFile("step.xml", element("CCmdUMSCalibration55rpm", "<Increment>-3</Increment>")),
              "onCmdExecuterSuccessful");
    EXPECT_EQ(next290(), *before - 3);
}

}  // namespace
}  // namespace hostlinkbb

namespace hostlinkbb {
namespace {

// The drive's protections in the running program: a held shaft and an
// over-current block the drive; the user's cancel of condition item 38
// frees it again.
class MainDriveProtectionProgram : public MainDriveProgram {
protected:
    std::size_t countLines(const std::string& text)
    {
        const std::vector<std::string> lines = m_link.run().lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    static std::string pressFoot() { return setItem("FootControlSensor", "0") + setItem("FootControlSensor", "0.5"); }
    static std::string wait(int ms) { return element("CCmdWait", "<TimeoutMs>" + std::to_string(ms) + "</TimeoutMs>"); }
};

constexpr const char* kBlockedLine = "Main Motor Blocked: No Position Change";
constexpr const char* kOverCurrentLine = "Main Motor Blocked: Current overflow or Overheat";

// A run held by the panel is blocked after the next check and the blocking
// wait; the move ends with State -1. Until the user cancels item 38 every
// start is refused (and blocks again); then, released, the shaft runs.
TEST_F(MainDriveProtectionProgram, aHeldShaftBlocksTheDrive_untilTheUserCancelsTheCondition)
{
    // The script holds the running shaft and waits for the end of its move.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(runFile("run.xml", pressFoot() + checkClock(500, true) +
                                     moveCommand("CCmdUMSStartMoveToWindow", "", 1, 300, 1000) + checkResult(1, 0) +
                                     setItem("MainShaftHeldSensor", "1") + checkResult(-1, 12000)),
              "onCmdExecuterSuccessful");
    const auto blockedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    // Not before the blocking wait; the script's 12 s limit bounds it from above (a loaded machine may take longer
    // than the wait itself, so no tighter upper bound is checked here).
    EXPECT_GE(blockedMs, 4500) << blockedMs;
    EXPECT_TRUE(m_link.run().waitForLine(kBlockedLine, std::chrono::milliseconds(1000)));
    // The move was ended by the exception stop; the shaft stands.
    EXPECT_EQ(runFile("stands.xml", checkInput("diSpeed2", 0, 2000)), "onCmdExecuterSuccessful");
    const std::string unblocked =
        element("CCmdCCVConditionItemIsFulfilled", "<ConditionItemName>MainDriveUnblocked</ConditionItemName>");
    EXPECT_EQ(runFile("item.xml", unblocked), "onCmdExecuterFailed");

    const std::size_t before = countLines(kBlockedLine);
    EXPECT_EQ(runFile("refused.xml",
                      pressFoot() + checkClock(500, true) + moveCommand("CCmdUMSMoveToWindow", "", 1, 300, 1000)),
              "onCmdExecuterFailed");
    // The refused start blocks again: a new line (the earlier one is there already, so wait for the count).
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
    while (countLines(kBlockedLine) <= before && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_GT(countLines(kBlockedLine), before);

    EXPECT_EQ(runFile("cancel.xml", element("CCmdMsg",
                                            "<Message TYPE=\"CMsgCCVConditionItemUserCancelled\"><ConditionItemName>"
                                            "MainDriveUnblocked</ConditionItemName></Message>") +
                                        wait(200) + unblocked + setItem("MainShaftHeldSensor", "0")),
              "onCmdExecuterSuccessful");
    EXPECT_EQ(runFile("again.xml", pressFoot() + checkClock(500, true) +
                                       moveCommand("CCmdUMSStartMoveToWindow", "", 1, 300, 1000) + checkResult(1, 0) +
                                       checkInput("diSpeed2", 300, 3000) +
                                       moveCommand("CCmdUMSMoveToWindow", "STOP", 0, 0, 3000)),
              "onCmdExecuterSuccessful");
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("Assert"), std::string::npos) << line;
    }
}

// The panel's over-current item makes the motor current read about 7.6 A:
// 2.5 s is less than the warm-up and passes; held for longer it blocks.
TEST_F(MainDriveProtectionProgram, anOverCurrentBeyondTheWarmUpBlocksTheDrive)
{
    EXPECT_EQ(runFile("short.xml", setItem("MainMotorOverCurrentSensor", "1") + wait(2500) +
                                       setItem("MainMotorOverCurrentSensor", "0") + wait(1000)),
              "onCmdExecuterSuccessful");
    EXPECT_EQ(countLines(kOverCurrentLine), 0u);
    EXPECT_EQ(runFile("long.xml", setItem("MainMotorOverCurrentSensor", "1") + wait(3500) +
                                      setItem("MainMotorOverCurrentSensor", "0")),
              "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_link.run().waitForLine(kOverCurrentLine, std::chrono::milliseconds(2000)));
}

}  // namespace
}  // namespace hostlinkbb
