// The upper-shaft control in the running program: a host's script takes the sewing controller, the foot control's requests run the shaft, a stop positions the needle, and the needle stop can be toggled.
#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace hostlinkbb {
namespace {

using testsupport::checkClock;
using testsupport::element;
using testsupport::mssSet;
using testsupport::setItem;

std::string getControl(int type)
{
    return element("CCmdUSCGetControl", "<ControlType>" + std::to_string(type) + "</ControlType>");
}

std::string checkLed(int led, bool on)
{
    return element("CCmdKICCheckLEDState", "<TimeoutMs>2000</TimeoutMs><LEDID>" + std::to_string(led) +
                                               "</LEDID><Activated>" + (on ? "1" : "0") + "</Activated>");
}

// The shaft stands inside `window`.
std::string checkInWindow(const std::string& window)
{
    return element("CCmdUMSWindowStateToVariable", "<WindowName>" + window +
                                                       "</WindowName><Variable>In</Variable>"
                                                       "<UpdatePermanently>0</UpdatePermanently>") +
           element("CCmdCheckVariable", "<Name>In</Name><Value>1</Value><TimeoutMs>0</TimeoutMs>");
}

class UpperShaftControlProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        prepare();
        m_link.run().writeTraceLevels("SYM=4 USC=4");
        ASSERT_TRUE(m_link.start());
        // The safety circuit watches the foot control from the start step on.
        ASSERT_TRUE(m_link.run().waitForLine("SYM/Info/Master> ********** Start ***********"));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6}));
        // In sewing mode the sewing controller holds the upper shaft and
        // keeps the start of an empty machine disabled: these tests drive
        // the shaft themselves, out of sewing.
        ASSERT_EQ(leaveSewing(*m_host), "onCmdExecuterSuccessful");
        // In place before the test's first script runs.
        for (const char* name : {"CMsgMSSResult", "CMsgUSCState"}) {
            ASSERT_TRUE(subscribe(*m_host, name));
        }
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, 158})));
    }
    void TearDown() override
    {
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("Assert"), std::string::npos) << line;
                EXPECT_EQ(line.find("USC/Error"), std::string::npos) << line;
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // Runs `commands` as a composite from the data directory's file `name`,
    // keeping what arrives on channels 1 and 5 meanwhile; how it ended.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        return HostLinkProgramTest::runFile(*m_host, name, commands,
                                            [this](const hostlink::SMessage& message) { keep(message); });
    }

    void keep(const hostlink::SMessage& message)
    {
        if (message.channel == 5) {
            const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(message.payload);
            std::string joined;
            for (const std::string& text : texts.value_or(std::vector<std::string>{message.payload})) {
                joined += text;
            }
            m_forwarded.push_back(joined);
        } else if (message.channel == 1) {
            const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(message.payload);
            if (texts.has_value() && texts->size() == 1 && texts->front().rfind("4 158 ", 0) == 0) {
                m_speeds.push_back(std::stoi(texts->front().substr(6)));
            }
        }
    }
    // Reads channels 1 and 5 for `ms`.
    void listen(int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(50);
            if (message.has_value()) {
                keep(*message);
            }
        }
    }
    // Listens until `count` sensor results have come (at most `ms`), then a
    // little longer for any that should not.
    void listenForMSSStates(std::size_t count, int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        const auto results = [this] {
            return static_cast<std::size_t>(
                std::count_if(m_forwarded.begin(), m_forwarded.end(),
                              [](const std::string& text) { return text.find("CMsgMSSResult") != std::string::npos; }));
        };
        while (results() < count && std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(50);
            if (message.has_value()) {
                keep(*message);
            }
        }
        listen(300);
    }
    // Waits up to `ms` for a speed within `low`..`high`.
    bool waitForSpeed(std::int32_t low, std::int32_t high, int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            for (std::int32_t speed : m_speeds) {
                if (low <= speed && speed <= high) {
                    return true;
                }
            }
            listen(100);
        }
        return false;
    }
    // The States of the forwarded `CMsgMSSResult`s, in their order, and forgets them.
    std::vector<int> takeMSSStates()
    {
        std::vector<int> states;
        std::vector<std::string> others;
        for (const std::string& text : m_forwarded) {
            const std::size_t at = text.find("<State>");
            if (text.find("CMsgMSSResult") != std::string::npos && at != std::string::npos) {
                states.push_back(std::stoi(text.substr(at + 7)));
            } else {
                others.push_back(text);
            }
        }
        m_forwarded = others;
        return states;
    }
    bool heardStarted(bool started)
    {
        const std::string flag = std::string("<Started>") + (started ? "1" : "0");
        const std::string word = std::string("<Started>") + (started ? "true" : "false");
        for (const std::string& text : m_forwarded) {
            if (text.find("CMsgUSCState") != std::string::npos &&
                (text.find(flag) != std::string::npos || text.find(word) != std::string::npos)) {
                return true;
            }
        }
        return false;
    }

    // What a test changes in the data directory before the program starts.
    virtual void prepare() {}

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::string> m_forwarded;
    std::vector<std::int32_t> m_speeds;
};

TEST_F(UpperShaftControlProgram, aStartRequestRunsTheShaft_aStopPositionsTheNeedle)
{
    EXPECT_EQ(
        runFile("start.xml",
                getControl(0) +
                    element("CCmdUSCSetStartRunConditions",
                            "<StartCondition>USC_Default</StartCondition><RunCondition>USC_Default</RunCondition>") +
                    setItem("FootControlSensor", "0.5") + checkClock(500) + mssSet(0, 0) + mssSet(1, 50)),
        "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitForSpeed(490, 515, 10000)) << ::testing::PrintToString(m_speeds);
    listen(200);
    EXPECT_EQ(takeMSSStates(), (std::vector<int>{7, 0, 1}));
    EXPECT_TRUE(heardStarted(true)) << ::testing::PrintToString(m_forwarded);
    EXPECT_EQ(runFile("leds.xml", checkLed(3, false) + checkLed(4, false) + checkLed(5, false)),
              "onCmdExecuterSuccessful");

    EXPECT_EQ(runFile("stop.xml", mssSet(0, 0)), "onCmdExecuterSuccessful");
    listen(3000);
    EXPECT_EQ(takeMSSStates(), (std::vector<int>{8}));
    EXPECT_TRUE(heardStarted(false)) << ::testing::PrintToString(m_forwarded);
    EXPECT_EQ(runFile("top.xml", checkInWindow("USC_NeedleStopTop") + checkLed(4, true)), "onCmdExecuterSuccessful");

    // The toggled needle stop takes effect at the next stop.
    // The clock stops a while after the foot's last sense: the foot again.
    EXPECT_EQ(runFile("toggle.xml", element("CCmdMsg", "<Message TYPE=\"CMsgMSSToggleStopPosition\"></Message>") +
                                        setItem("FootControlSensor", "0") +
                                        element("CCmdWait", "<TimeoutMs>200</TimeoutMs>") +
                                        setItem("FootControlSensor", "0.5") + checkClock(500) + mssSet(1, 50)),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitForSpeed(490, 515, 10000)) << ::testing::PrintToString(m_speeds);
    EXPECT_EQ(runFile("stop2.xml", mssSet(0, 0)), "onCmdExecuterSuccessful");
    listen(3000);
    EXPECT_EQ(runFile("bottom.xml", checkInWindow("USC_NeedleStopBottom")), "onCmdExecuterSuccessful");

    EXPECT_EQ(runFile("again.xml", getControl(0)), "onCmdExecuterFailed");
    EXPECT_EQ(runFile("release.xml", getControl(-1)), "onCmdExecuterSuccessful");
}

TEST_F(UpperShaftControlProgram, thePaintingAndFreeHandControllersServeTheSensor)
{
    // The painting module's controller starts itself and answers the sensor;
    // a start request begins the module's checks.
    EXPECT_EQ(runFile("paint.xml", getControl(3) + mssSet(0, 0) + mssSet(1, 0)), "onCmdExecuterSuccessful");
    listen(1000);
    std::vector<int> states = takeMSSStates();
    ASSERT_GE(states.size(), 3u) << ::testing::PrintToString(states);
    EXPECT_EQ(std::vector<int>(states.begin(), states.begin() + 3), (std::vector<int>{7, 0, 1}));
    EXPECT_EQ(runFile("paintagain.xml", getControl(5)), "onCmdExecuterFailed");
    EXPECT_EQ(runFile("paintrelease.xml", getControl(-1)), "onCmdExecuterSuccessful");
    listen(200);
    takeMSSStates();

    // The free-hand controller is made and started by the manager.
    EXPECT_EQ(runFile("freehand.xml", getControl(5) + mssSet(0, 0)), "onCmdExecuterSuccessful");
    listen(500);
    EXPECT_EQ(takeMSSStates(), (std::vector<int>{7, 0}));
    EXPECT_EQ(runFile("freehandrelease.xml", getControl(-1)), "onCmdExecuterSuccessful");
}

TEST_F(UpperShaftControlProgram, embroideryControl_activatesOnTheFirstStopAndStandsAtTheBigWindow)
{
    EXPECT_EQ(runFile("embroidery.xml", getControl(1) + mssSet(0, 0)), "onCmdExecuterSuccessful");
    listen(1000);
    EXPECT_EQ(takeMSSStates(), (std::vector<int>{7, 0}));
    EXPECT_EQ(runFile("window.xml", checkInWindow("USCT_BigWindow")), "onCmdExecuterSuccessful");
    // The script's thread owns it: another controller is refused until it is released.
    EXPECT_EQ(runFile("again.xml", getControl(2)), "onCmdExecuterFailed");
    EXPECT_EQ(runFile("release.xml", getControl(-1)), "onCmdExecuterSuccessful");
}

TEST_F(UpperShaftControlProgram, regulatorControl_activatesOnTheFirstStop)
{
    EXPECT_EQ(runFile("regulator.xml", getControl(2) + mssSet(0, 0)), "onCmdExecuterSuccessful");
    listenForMSSStates(2, 10000);
    EXPECT_EQ(takeMSSStates(), (std::vector<int>{7, 0}));
    EXPECT_EQ(runFile("release.xml", getControl(-1)), "onCmdExecuterSuccessful");
}

// The start script, when "startupscripts.zip" holds one, runs at every start
// before the start conditions are checked.
class UpperShaftControlStartScript : public UpperShaftControlProgram {
protected:
    void prepare() override
    {
        const std::filesystem::path folder = m_link.run().dataDirectory();
        // A loaded script traces on a channel of its own at Error level.
        std::ofstream(folder / "_action_startusc.xml")
            << "<root><CCmdComposite><Commands>"
            << element("CCmdTrace", "<Level>Error</Level><Text>upper shaft start script</Text>")
            << "</Commands></CCmdComposite></root>";
        // The zip tool lays out the shipped archives too.
        const std::string archive = (folder / "startupscripts.zip").string();
        const std::string member = (folder / "_action_startusc.xml").string();
        const char* argv[] = {"zip", "-q", "-j", archive.c_str(), member.c_str(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawnp(&child, "zip", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::filesystem::remove(member);
    }

    // The index of the first line of the program's output holding `text`.
    std::optional<std::size_t> lineOf(const std::string& text, std::size_t from = 0)
    {
        const std::vector<std::string> lines = m_link.run().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos) {
                return i;
            }
        }
        return std::nullopt;
    }
};

TEST_F(UpperShaftControlStartScript, everyStartPrintsTheScriptsLineBeforeTheShaftRuns)
{
    EXPECT_EQ(runFile("start.xml", getControl(0) + setItem("FootControlSensor", "0.5") + checkClock(500) +
                                       mssSet(0, 0) + mssSet(1, 50)),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitForSpeed(490, 515, 10000)) << ::testing::PrintToString(m_speeds);
    const std::optional<std::size_t> script = lineOf("upper shaft start script");
    const std::optional<std::size_t> runs = lineOf("State: 1 Reason: 0");
    ASSERT_TRUE(script.has_value());
    ASSERT_TRUE(runs.has_value());
    EXPECT_LT(*script, *runs);

    EXPECT_EQ(runFile("stop.xml", mssSet(0, 0)), "onCmdExecuterSuccessful");
    listen(2000);
    // The second run's speeds only; it may reach its speed before its script answers.
    m_speeds.clear();
    EXPECT_EQ(
        runFile("again.xml", setItem("FootControlSensor", "0") + element("CCmdWait", "<TimeoutMs>200</TimeoutMs>") +
                                 setItem("FootControlSensor", "0.5") + checkClock(500) + mssSet(1, 50)),
        "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitForSpeed(490, 515, 10000)) << ::testing::PrintToString(m_speeds);
    // The first start after the positioning ended is the second run's.
    const std::optional<std::size_t> stopped = lineOf("State: 0 Reason: 0", *runs);
    ASSERT_TRUE(stopped.has_value());
    const std::optional<std::size_t> second = lineOf("upper shaft start script", *stopped);
    const std::optional<std::size_t> runsAgain = lineOf("State: 1 Reason: 0", *stopped);
    ASSERT_TRUE(second.has_value());
    ASSERT_TRUE(runsAgain.has_value());
    EXPECT_LT(*second, *runsAgain);
}

}  // namespace
}  // namespace hostlinkbb
