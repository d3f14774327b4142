// The stitch-regulator foot in the running program: shipped detached, attached and removed by a host, published as parameters and followed by the run mode.
#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hostlinkbb {
namespace {

// How long a change the host asks for (the foot read and published, a mode
// entered, a run's lock taken or given back) is waited for. Every wait ends
// as soon as the change is heard: the limit only bounds a broken run, and a
// machine loaded by other work may take seconds for what takes a moment.
const int kChangeLimitMs = 30000 * blackbox::timeScale();

class StitchRegulatorProgram : public HostLinkProgramTest {
protected:
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // With `scripts` the host also runs scripts (channel 2).
    void connect(bool scripts = false)
    {
        m_host = scripts ? startAndConnect({1, 2, 5, 6}) : startAndConnect({1, 5, 6});
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(subscribe(*m_host, "CMsgMACSystemModeChanged"));
        for (std::int32_t id : {81, 248, 441, 442, 443, 444, 445, 446, 447, 448}) {
            ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
        }
    }
    // Injects a message on channel 6; what other channels send meanwhile is kept.
    bool injectKeeping(const std::string& type, const std::string& attributes)
    {
        const std::optional<std::string> text =
            hostlink::encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + type + "\">" +
                                 attributes + "</Message></CMessageSender>");
        if (!text.has_value() || !m_host->sendMessage(6, *text)) {
            return false;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(500);
            if (!message.has_value()) {
                continue;
            }
            if (message->channel == 6) {
                return true;
            }
            keep(*message);
        }
        return false;
    }
    bool attach(bool attached)
    {
        return injectKeeping("CMsgPFEChangeItemValue", std::string("<itemId>\"ZrgFootSensor\"</itemId><value>") +
                                                           (attached ? "1 " : "0 ") + "</value>");
    }
    // Waits up to `limitMs` until every one of `expected` was heard (parameter
    // notices on channel 1, "mode <run> <sub>" for the mode announcements on
    // channel 5) since the last call; the misses, printed with all heard.
    std::vector<std::string> await(const std::set<std::string>& expected, int limitMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        auto missing = [&] {
            std::vector<std::string> missed;
            for (const std::string& item : expected) {
                if (m_heard.count(item) == 0) {
                    missed.push_back(item);
                }
            }
            return missed;
        };
        while (!missing().empty() && std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100);
            if (message.has_value()) {
                keep(*message);
            }
        }
        const std::vector<std::string> missed = missing();
        if (!missed.empty()) {
            for (const std::string& heard : m_heard) {
                std::fprintf(stderr, "heard: %s\n", heard.c_str());
            }
        }
        m_lastHeard = std::move(m_heard);
        m_heard.clear();
        return missed;
    }
    void keep(const hostlink::SMessage& message)
    {
        if (message.channel == 1) {
            for (const std::string& text :
                 hostlink::decodeTexts(message.payload).value_or(std::vector<std::string>{})) {
                m_heard.insert(text);
            }
        } else if (message.channel == 5) {
            const std::string& text = message.payload;
            if (text.find("CMsgMACSystemModeChanged") != std::string::npos) {
                m_heard.insert("mode " + field(text, "RunMode") + " " + field(text, "SubMode"));
                m_modes.push_back(field(text, "RunMode") + " " + field(text, "SubMode"));
            }
            if (text.find("CMsgSRCTestResponse") != std::string::npos) {
                m_responses.push_back(field(text, "Response"));
            }
            if (text.find("CMsgUICMessageBoxShow") != std::string::npos) {
                m_boxIds.push_back(std::atoi(field(text, "MessageId").c_str()));
            }
        }
    }
    static std::string field(const std::string& text, const std::string& name)
    {
        const std::size_t start = text.find("<" + name + ">");
        if (start == std::string::npos) {
            return "?";
        }
        const std::size_t from = start + name.size() + 2;
        std::string value = text.substr(from, text.find('<', from) - from);
        while (!value.empty() && value.back() == ' ') {
            value.pop_back();
        }
        return value;
    }

    // Attaches the foot and waits until it is in service in regulated sewing.
    void attachAndRegulate(bool scripts = false)
    {
        // The regulator's lines and the main drive's moves and results show in the program's output.
        m_link.run().writeTraceLevels("ASL=4 CMsgUMSMoveToWindow=4 CMsgUMSResult=4 CMsgUMSDisableStart=4");
        connect(scripts);
        for (const char* name : {"CMsgMACLockSystemMode", "CMsgUMSMoveToWindow", "CMsgASLSewResult"}) {
            ASSERT_TRUE(subscribe(*m_host, name));
        }
        ASSERT_TRUE(attach(true));
        ASSERT_EQ(await({"4 248 1", "mode 6 6"}, kChangeLimitMs), std::vector<std::string>{});
        // The regulator is idle once the foot's service information is read.
        ASSERT_TRUE(m_link.run().waitForLine("ASL/Info/Default> applicationIsStarted",
                                             std::chrono::milliseconds(kChangeLimitMs)));
        // Entering the mode, the sewing side bans the main drive's starts until it
        // has a seam loaded: the host loads one.
        const std::size_t lifts = countLines(kStartBanLifted);
        ASSERT_TRUE(injectKeeping("CMsgUSPCombination", seamBody()));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (countLines(kStartBanLifted) == lifts && std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100);
            if (message.has_value()) {
                keep(*message);
            }
        }
        ASSERT_GT(countLines(kStartBanLifted), lifts);
    }
    static constexpr const char* kStartBanLifted = "USC_UpperShaftControl: CMsgUMSDisableStart  Set=0";
    std::size_t countLines(const std::string& text)
    {
        const std::vector<std::string> lines = m_link.run().lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    // The attributes of the sewing side's seam message (one straight stitch).
    static std::string seamBody()
    {
        const std::string message = sewing::seamMessage();
        const std::size_t open = message.find('>') + 1;
        return message.substr(open, message.rfind("</Message>") - open);
    }
    // Injects a sewing request; the number the injection was answered with.
    std::string sewRequest(int command)
    {
        const std::optional<std::string> text =
            hostlink::encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"CMsgASLSew\"><Command>" +
                                 std::to_string(command) + " </Command></Message></CMessageSender>");
        if (!text.has_value() || !m_host->sendMessage(6, *text)) {
            return "not sent";
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(500);
            if (!message.has_value()) {
                continue;
            }
            if (message->channel == 6) {
                return field(message->payload, "MessageId");
            }
            regulated(*message);
        }
        return "no answer";
    }
    // Collects the regulated run's messages until `last` was heard or `limitMs` passed.
    void listenUntil(const std::string& last, int limitMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end && std::find(m_run.begin(), m_run.end(), last) == m_run.end()) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100);
            if (message.has_value()) {
                regulated(*message);
            }
        }
    }
    // Collects the regulated run's messages for `limitMs`.
    void listenAWhile(int limitMs) { listenUntil("", limitMs); }
    // "lock <0|1>", "move <window> <rotations> <speed>" (moves with a target
    // window only, and the first run without one as "-"), "result <Result>
    // <Id>", each with the seconds since the request in `m_times`.
    void regulated(const hostlink::SMessage& message)
    {
        if (message.channel != 5) {
            keep(message);
            return;
        }
        const std::string& text = message.payload;
        std::string line;
        if (text.find("CMsgMACSystemModeChanged") != std::string::npos) {
            // Heard as every announcement, and where it came among the run's messages.
            keep(message);
            m_modesInRun.emplace_back(m_modes.back(), m_run.size());
            return;
        }
        if (text.find("CMsgMACLockSystemMode") != std::string::npos) {
            line = "lock " + field(text, "Lock");
        } else if (text.find("CMsgASLSewResult") != std::string::npos) {
            line = "result " + field(text, "Result") + " " + field(text, "Id");
        } else if (text.find("CMsgUMSMoveToWindow") != std::string::npos) {
            std::string window = field(text, "WindowName");
            window.erase(std::remove(window.begin(), window.end(), '"'), window.end());
            line = "move " + (window.empty() ? std::string("-") : window) + " " + field(text, "Rotations") + " " +
                   field(text, "Speed");
            if (window.empty() && std::find(m_run.begin(), m_run.end(), line) != m_run.end()) {
                return;
            }
        } else {
            return;
        }
        m_run.push_back(line);
        m_times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count());
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::set<std::string> m_heard;
    // What the last `await` heard.
    std::set<std::string> m_lastHeard;
    std::vector<std::string> m_run;
    std::vector<double> m_times;
    std::chrono::steady_clock::time_point m_start;
    // The forwarded test responses' values, in their order.
    std::vector<std::string> m_responses;
    std::vector<int> m_boxIds;
    // Every mode announcement, in its order.
    std::vector<std::string> m_modes;
    // The announcements heard while a regulated run's messages were
    // collected, each with the number of the run's messages before it.
    std::vector<std::pair<std::string, std::size_t>> m_modesInRun;
};

TEST_F(StitchRegulatorProgram, aHostAttachesTheFootWhichIsReadAndPublishedAndRemovesItAgain)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    // Shipped detached: the foot is published missing and the machine stays in Sewing.
    EXPECT_EQ(await({"4 248 0"}, kReplyLimitMs), std::vector<std::string>{});
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("ASL/Error"), std::string::npos) << line;
    }

    // Attached while the start's first mode change may still run (on a loaded
    // machine it does): the change to the regulator's mode is refused then,
    // and asked again once the first change has ended.
    ASSERT_TRUE(attach(true));
    ASSERT_EQ(await({"4 445 0033", "4 444 0027", "4 448 0030", "4 446 0.020000", "4 447 0.020000", "4 441 0314317100",
                     "4 442 06333355", "4 443 06122006", "4 248 1", "mode 6 6"},
                    kChangeLimitMs),
              std::vector<std::string>{});

    ASSERT_TRUE(attach(false));
    EXPECT_EQ(await({"4 248 0", "4 441 ", "4 442 ", "4 443 ", "4 444 ", "4 445 ", "4 448 ", "4 446 0.000000",
                     "4 447 0.000000", "mode 0 0"},
                    kChangeLimitMs),
              std::vector<std::string>{});
    // The regulator's mode, then Sewing again, nothing between.
    ASSERT_GE(m_modes.size(), 2U);
    EXPECT_EQ(std::vector<std::string>(m_modes.end() - 2, m_modes.end()), (std::vector<std::string>{"6 6", "0 0"}))
        << ::testing::PrintToString(m_modes);

    // The foot's line tells the regulator that the foot came and went: no
    // request of the absent foot was made to time out, and nothing ran dry.
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("MemoryPoolEmpty"), std::string::npos) << line;
        EXPECT_EQ(line.find("Uart Timeout"), std::string::npos) << line;
        EXPECT_EQ(line.find("ASL/Error"), std::string::npos) << line;
    }
}

TEST_F(StitchRegulatorProgram, inRegulatedSewingTheSeamsSingleOrCombinationModeIsPublished)
{
    // The regulator's middle panel chooses its card by this flag: it must
    // hold a value once the regulated mode has a seam.
    ASSERT_NO_FATAL_FAILURE(connect());
    EXPECT_EQ(await({"4 81 0"}, kReplyLimitMs), std::vector<std::string>{});
    ASSERT_TRUE(attach(true));
    ASSERT_EQ(await({"4 248 1", "mode 6 6"}, kChangeLimitMs), std::vector<std::string>{});
    ASSERT_TRUE(injectKeeping("CMsgUSPCombination", seamBody()));
    // Asked to switch, the controller takes the change and publishes it.
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, 81, 1})));
    EXPECT_EQ(await({"4 81 1"}, kChangeLimitMs), std::vector<std::string>{});
}

TEST_F(StitchRegulatorProgram, aStillFabricStopsARegulatedRunAfterTheSwitchOffTime)
{
    attachAndRegulate();
    m_start = std::chrono::steady_clock::now();
    const std::string id = sewRequest(2);
    listenUntil("lock 0", 15000 * blackbox::timeScale());
    // The run without target at 100 rpm; the fabric never moves, so the switch-off
    // brings the needle up and the shaft to its big window.
    const std::vector<std::string> expected{
        "lock 1",         "move - 0 100", "move USC_NeedleStopTop 0 100", "move USCT_BigWindow 0 100",
        "result 1 " + id, "lock 0"};
    ASSERT_EQ(m_run, expected);
    // The switch-off time is 8 s from the last movement (none here: from the
    // run's first move on, however long the start took).
    const double switchOff = m_times[2] - m_times[1];
    EXPECT_GT(switchOff, 7.5) << switchOff;
    EXPECT_LT(switchOff, 12.0 * blackbox::timeScale()) << switchOff;
    // Nothing set a stitch length before this run: the regulation took 2 mm with its Error line.
    for (const std::string& line : m_link.run().lines()) {
        if (line.find("ASL/Error") != std::string::npos) {
            EXPECT_NE(line.find("CGetSensorData::init(): stitchLength not set, use default 2000"), std::string::npos)
                << line;
        }
    }
}

TEST_F(StitchRegulatorProgram, withShotModeAndSecuringStitchesRequestedTheStartSewsFourSingleStitches)
{
    attachAndRegulate(true);
    for (std::int32_t id : {102, 292}) {
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, id, 1})));
    }
    // 102 is published; 292 is taken by the regulator alone.
    ASSERT_EQ(await({"4 102 1"}, kChangeLimitMs), std::vector<std::string>{});
    // The foot control starts the safety circuit's clock, without which the
    // main drive refuses every move; the clock runs 2 s from the press.
    ASSERT_EQ(
        runFile(*m_host, "clock.xml", testsupport::setItem("FootControlSensor", "0.5") + testsupport::checkClock(500),
                [this](const hostlink::SMessage& message) { regulated(message); }),
        "onCmdExecuterSuccessful");
    m_start = std::chrono::steady_clock::now();
    sewRequest(2);
    // The four securing stitches, one at a time; the fabric stays still, so no further stitch follows.
    const std::vector<std::string> stitches{"lock 1", "move ASL_OneShot 1 400", "move ASL_OneShot 1 400",
                                            "move ASL_OneShot 1 400", "move ASL_OneShot 1 400"};
    listenAWhile(3000);
    EXPECT_EQ(m_run, stitches);
    // A stop ends the run with the needle down (260 is false); the result answers the stop's request.
    const std::string stop = sewRequest(0);
    listenUntil("lock 0", kChangeLimitMs);
    std::vector<std::string> run = stitches;
    run.insert(run.end(),
               {"move USC_NeedleStopBottom 1 100", "move USCT_BigWindow 0 100", "result 1 " + stop, "lock 0"});
    EXPECT_EQ(m_run, run);

    // The run requested 292 false after its stitches: the next start sews one.
    m_run.clear();
    ASSERT_EQ(runFile(*m_host, "again.xml",
                      testsupport::setItem("FootControlSensor", "0") +
                          testsupport::element("CCmdWait", "<TimeoutMs>200</TimeoutMs>") +
                          testsupport::setItem("FootControlSensor", "0.5") + testsupport::checkClock(500),
                      [this](const hostlink::SMessage& message) { regulated(message); }),
              "onCmdExecuterSuccessful");
    sewRequest(2);
    listenAWhile(2000);
    EXPECT_EQ(m_run, (std::vector<std::string>{"lock 1", "move ASL_OneShot 1 400"}));
    sewRequest(0);
    listenUntil("lock 0", kChangeLimitMs);
}

TEST_F(StitchRegulatorProgram, aTestCommandInTheSensorSubModeRunsTheFootsSensorTestUntilTheModeIsLeft)
{
    // The mode master's "entered" lines and the sensor test's own Info lines.
    m_link.run().writeTraceLevels("SYM=4 ASL=4");
    m_host = startAndConnect({1, 2, 5, 6});
    ASSERT_NE(m_host, nullptr);
    ASSERT_TRUE(subscribe(*m_host, "CMsgMACSystemModeChanged"));
    ASSERT_TRUE(subscribe(*m_host, "CMsgSRCTestResponse"));
    for (std::int32_t id : {248, 245, 246, 247, 443}) {
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
    }
    ASSERT_TRUE(attach(true));
    // The production date is read last: the regulator then waits for requests.
    ASSERT_EQ(await({"4 248 1", "mode 6 6", "4 443 06122006"}, kChangeLimitMs), std::vector<std::string>{});

    const auto count = [this](const std::string& text) {
        std::size_t found = 0;
        for (const std::string& line : m_link.run().lines()) {
            found += line.find(text) != std::string::npos ? 1 : 0;
        }
        return found;
    };
    const auto awaitMore = [&](const std::string& text, std::size_t before) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (count(text) <= before && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return count(text) > before;
    };
    const auto changeMode = [&](const std::string& runMode, const std::string& subMode) {
        const std::size_t entered = count("EnteringRunMode elapsed");
        const std::string result =
            runFile(*m_host, "sensortest.xml",
                    testsupport::element("CCmdMACChangeSystemMode",
                                         "<RunMode>" + runMode + "</RunMode><SubMode>" + subMode + "</SubMode>"),
                    [this](const hostlink::SMessage& message) { keep(message); });
        return result == "onCmdExecuterSuccessful" && awaitMore("EnteringRunMode elapsed", entered);
    };
    const auto testCommand = [&] { return injectKeeping("CMsgSRCTestCommand", "<Command>0 </Command>"); };

    ASSERT_TRUE(changeMode("Service", "SensorZRG"));
    m_heard.clear();
    m_responses.clear();
    ASSERT_TRUE(testCommand());
    EXPECT_EQ(await({"4 245 0", "4 246 0", "4 247 0.000000"}, kChangeLimitMs), std::vector<std::string>{});
    // One as the measurement starts, two as its first result clears the sums
    // (forwarded on their own channel, so they may come after the parameters);
    // one more from the service screen's script, which follows the readings.
    const auto listenFor = [&](int ms, std::size_t responses) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (m_responses.size() < responses && std::chrono::steady_clock::now() < end) {
            if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(50)) {
                keep(*message);
            }
        }
    };
    listenFor(3000, 4);
    listenFor(300, 5);
    EXPECT_EQ(m_responses, (std::vector<std::string>{"1", "1", "1", "1"}));

    const std::size_t done = count("sendCommandDone");
    const std::size_t measuring = m_responses.size();
    ASSERT_TRUE(changeMode("Service", "Idle"));
    EXPECT_TRUE(awaitMore("sendCommandDone", done));
    // The screen's script, stopped as its page was left, still tells the host its end; it may come late.
    const auto ended = [&] {
        return std::find(m_responses.begin() + static_cast<std::ptrdiff_t>(measuring), m_responses.end(), "4") !=
               m_responses.end();
    };
    const auto endBy = std::chrono::steady_clock::now() + std::chrono::milliseconds(kChangeLimitMs);
    while (!ended() && std::chrono::steady_clock::now() < endBy) {
        if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(50)) {
            keep(*message);
        }
    }
    EXPECT_TRUE(ended());

    const std::size_t starts = count("switchingLedOn");
    m_responses.clear();
    ASSERT_TRUE(testCommand());
    listenFor(500, 1);
    EXPECT_EQ(count("switchingLedOn"), starts);
    EXPECT_EQ(m_responses, std::vector<std::string>{});
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("ASL/Error"), std::string::npos) << line;
    }
}

// The foot taken off while a regulated run sews, started by a host (the main
// drive refuses its moves: no pedal runs its safety clock) and by the pedal:
// each time the run ends and reports, the lock is let go, and then the
// machine falls back to Sewing with its default sub mode (0, 0). How fast
// that goes is the computer's matter, not this test's.
TEST_F(StitchRegulatorProgram, theFootRemovedDuringARun_endsTheRunAndFallsBackToSewingEachTime)
{
    attachAndRegulate(true);
    struct SStart {
        const char* name;
        bool pedal;
    };
    for (const SStart start : {SStart{"host", false}, SStart{"pedal", true}}) {
        SCOPED_TRACE(start.name);
        if (std::string(start.name) != "host") {
            // Attached again: in service and in regulated sewing once more.
            ASSERT_TRUE(attach(true));
            ASSERT_EQ(await({"4 248 1", "mode 6 6"}, kChangeLimitMs), std::vector<std::string>{});
            ASSERT_TRUE(injectKeeping("CMsgUSPCombination", seamBody()));
        }
        m_run.clear();
        m_modesInRun.clear();
        m_start = std::chrono::steady_clock::now();
        if (start.pedal) {
            // The presser foot down, the slider at its top; the pedal rests
            // a moment, then it is pressed.
            ASSERT_EQ(runFile(*m_host, "pedal.xml",
                              testsupport::setItem("PresserfootSensor", "1") +
                                  testsupport::setItem("StartStopUnitSensor", "1.0") +
                                  testsupport::setItem("FootControlSensor", "0") +
                                  testsupport::element("CCmdWait", "<TimeoutMs>600</TimeoutMs>") +
                                  testsupport::setItem("FootControlSensor", "0.5") + testsupport::checkClock(500),
                              [this](const hostlink::SMessage& message) { regulated(message); }),
                      "onCmdExecuterSuccessful");
        } else {
            sewRequest(2);
        }
        listenUntil("lock 1", kChangeLimitMs);
        ASSERT_FALSE(m_run.empty());
        ASSERT_EQ(m_run.front(), "lock 1");
        // The foot goes while the run sews.
        ASSERT_TRUE(attach(false));
        const auto sewing = [this] {
            return std::find_if(m_modesInRun.begin(), m_modesInRun.end(),
                                [](const auto& mode) { return mode.first == "0 0"; });
        };
        // The limit only bounds a broken run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20 * blackbox::timeScale());
        while (sewing() == m_modesInRun.end() && std::chrono::steady_clock::now() < end) {
            if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100)) {
                regulated(*message);
            }
        }
        const auto result = std::find_if(m_run.begin(), m_run.end(),
                                         [](const std::string& line) { return line.rfind("result ", 0) == 0; });
        ASSERT_NE(result, m_run.end()) << ::testing::PrintToString(m_run);
        ASSERT_EQ(m_run.back(), "lock 0") << ::testing::PrintToString(m_run);
        // The run reported, then gave the lock back, and only then the mode changed: to Sewing, and to nothing else.
        EXPECT_LT(result - m_run.begin(), static_cast<std::ptrdiff_t>(m_run.size()) - 1);
        ASSERT_NE(sewing(), m_modesInRun.end()) << "no fall-back to Sewing";
        EXPECT_EQ(sewing()->second, m_run.size()) << "the mode changed before the lock was given back";
        EXPECT_EQ(m_modesInRun.size(), 1U) << ::testing::PrintToString(m_modesInRun);
        EXPECT_EQ(await({"4 248 0"}, kReplyLimitMs), std::vector<std::string>{});
        if (start.pedal) {
            ASSERT_EQ(runFile(*m_host, "release.xml", testsupport::setItem("FootControlSensor", "0")),
                      "onCmdExecuterSuccessful");
        }
    }
}

// The fabric dragged under the regulator's foot at steady speeds (the
// panel's drag speed, in mm/s), the pedal pressed, in continuous mode and in
// shot mode: up to the machine's top speed (1000 stitches a minute, 41.7 mm/s
// at 2.5 mm) every speed sews the seam's 2.5 mm within a tenth, without a
// "moved too fast" report; faster, the regulator reports the fabric too fast.
struct SDrag {
    const char* speed;
    int seconds;  // at least, however many stitches came by then
    bool tooFast;
};
struct SDragMode {
    const char* name;
    bool shotMode;
    std::vector<SDrag> drags;
};
void PrintTo(const SDragMode& mode, std::ostream* out)
{
    *out << mode.name;
}

class StitchRegulatorDrag : public StitchRegulatorProgram, public ::testing::WithParamInterface<SDragMode> {};

TEST_P(StitchRegulatorDrag, fabricDraggedAtASteadySpeed_isSewnAtTheSetStitchLength_upToTheMachinesTopSpeed)
{
    // The regulation follows the dragged fabric in real time; a program slowed as much as under ThreadSanitizer
    // cannot keep the needle's pace and sews longer stitches, so its figures say nothing about the regulation.
    if (blackbox::timeScale() >= 8) {
        GTEST_SKIP() << "the regulation keeps real time; this run is slowed, its limits stretched "
                     << blackbox::timeScale() << " times";
    }
    const std::vector<SDrag>& drags = GetParam().drags;
    // The fabric's and the needle bar's positions show in the program's output.
    m_link.run().writeTraceLevels("ASL=4 CMsgPFEItemValueChanged=4");
    connect(true);
    ASSERT_TRUE(subscribe(*m_host, "CMsgASLFabricMovedTooFast"));
    ASSERT_TRUE(attach(true));
    ASSERT_EQ(await({"4 248 1", "mode 6 6"}, kChangeLimitMs), std::vector<std::string>{});
    ASSERT_TRUE(
        m_link.run().waitForLine("ASL/Info/Default> applicationIsStarted", std::chrono::milliseconds(kChangeLimitMs)));
    ASSERT_TRUE(injectKeeping("CMsgUSPCombination", seamBody()));
    if (GetParam().shotMode) {
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, 102})));
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, 102, 1})));
        ASSERT_EQ(await({"4 102 1"}, kChangeLimitMs), std::vector<std::string>{});
    }
    std::size_t tooFast = 0;
    const auto listen = [&](const hostlink::SMessage& message) {
        if (message.channel == 5 && message.payload.find("CMsgASLFabricMovedTooFast") != std::string::npos) {
            ++tooFast;
        }
        keep(message);
    };
    ASSERT_EQ(
        runFile(*m_host, "pedal.xml",
                testsupport::setItem("PresserfootSensor", "1") + testsupport::setItem("StartStopUnitSensor", "1.0") +
                    testsupport::setItem("FootControlSensor", "0") +
                    testsupport::element("CCmdWait", "<TimeoutMs>600</TimeoutMs>") +
                    testsupport::setItem("FootControlSensor", "1.0") + testsupport::checkClock(500),
                listen),
        "onCmdExecuterSuccessful");
    // The needle's penetrations so far (the needle bar going below its middle), read on from where the last
    // count stopped.
    std::size_t read = 0;
    std::size_t downs = 0;
    bool isDown = false;
    const auto penetrationsSoFar = [&] {
        const std::vector<std::string> lines = m_link.run().lines();
        for (; read < lines.size(); ++read) {
            const std::string& line = lines[read];
            if (line.find("FloatingOutputItem: CMsgPFEItemValueChanged") != std::string::npos &&
                line.find("itemId=\"NeedleBar\"") != std::string::npos) {
                const bool nowDown = std::atof(line.c_str() + line.find("value=") + 6) <= 0.5;
                downs += nowDown && !isDown ? 1 : 0;
                isDown = nowDown;
            }
        }
        return downs;
    };
    // Each drag lasts its time and then until it has sewn enough stitches for the figures below (they need five,
    // the first two following the change of speed; counted from the injection's answer, one of them may still
    // belong to the drag before): the simulated machine runs on its own clock, which a loaded computer holds
    // back. The limit only bounds a broken run.
    constexpr std::size_t kStitchesPerDrag = 8;
    std::vector<std::size_t> reports;
    for (const SDrag& drag : drags) {
        ASSERT_TRUE(injectKeeping("CMsgPFEChangeItemValue",
                                  std::string("<itemId>\"FabricSpeedY\"</itemId><value>") + drag.speed + " </value>"));
        const std::size_t before = tooFast;
        const std::size_t sewn = penetrationsSoFar();
        const auto start = std::chrono::steady_clock::now();
        const auto end = start + std::chrono::seconds(drag.seconds);
        const auto limit = start + std::chrono::milliseconds(kChangeLimitMs);
        while (std::chrono::steady_clock::now() < limit &&
               (std::chrono::steady_clock::now() < end || penetrationsSoFar() < sewn + kStitchesPerDrag)) {
            if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100)) {
                listen(*message);
            }
        }
        reports.push_back(tooFast - before);
    }
    ASSERT_TRUE(injectKeeping("CMsgPFEChangeItemValue", "<itemId>\"FabricSpeedY\"</itemId><value>0 </value>"));

    // Each drag's needle penetrations (the needle bar going below its middle)
    // and the fabric's position at each, from the drag's start on.
    const auto valueOf = [](const std::string& line) { return std::atof(line.c_str() + line.find("value=") + 6); };
    std::vector<std::vector<double>> penetrations;
    double fabric = 0.0;
    bool down = false;
    for (const std::string& line : m_link.run().lines()) {
        if (line.find("FloatingOutputItem: CMsgPFEItemValueChanged") == std::string::npos) {
            continue;
        }
        if (line.find("itemId=\"FabricSpeedY\"") != std::string::npos) {
            penetrations.emplace_back();
        } else if (line.find("itemId=\"FabricPositionY\"") != std::string::npos) {
            fabric = valueOf(line) * 1000.0;
        } else if (line.find("itemId=\"NeedleBar\"") != std::string::npos) {
            const bool nowDown = valueOf(line) <= 0.5;
            if (nowDown && !down && !penetrations.empty()) {
                penetrations.back().push_back(fabric);
            }
            down = nowDown;
        }
    }
    ASSERT_GE(penetrations.size(), drags.size());
    for (std::size_t i = 0; i < drags.size(); ++i) {
        SCOPED_TRACE(std::string(drags[i].speed) + " mm/s");
        const std::vector<double>& at = penetrations[i];
        // The first two stitches follow the change of speed; the mean of the rest.
        ASSERT_GE(at.size(), 5U) << ::testing::PrintToString(at);
        const double mean = (at.back() - at[2]) / static_cast<double>(at.size() - 3);
        if (drags[i].tooFast) {
            EXPECT_GT(reports[i], 0U);
            EXPECT_GT(mean, 2.75) << ::testing::PrintToString(at);
        } else {
            EXPECT_EQ(reports[i], 0U);
            EXPECT_NEAR(mean, 2.5, 0.25) << ::testing::PrintToString(at);
        }
    }
}

// Continuous mode follows the fabric from its lowest speed on (100 rpm,
// 4.2 mm/s at 2.5 mm); 2 mm/s is shot mode's work.
INSTANTIATE_TEST_SUITE_P(
    Modes, StitchRegulatorDrag,
    ::testing::Values(
        SDragMode{"continuous",
                  false,
                  {{"5", 5, false}, {"10", 3, false}, {"20", 3, false}, {"40", 3, false}, {"60", 3, true}}},
        SDragMode{
            "shot",
            true,
            {{"2", 9, false}, {"5", 5, false}, {"10", 3, false}, {"20", 3, false}, {"40", 3, false}, {"60", 3, true}}}),
    [](const ::testing::TestParamInfo<SDragMode>& param) { return std::string(param.param.name); });

// A shut-down from the regulated mode: every machine of the regulator ends
// without a memory warning.
TEST_F(StitchRegulatorProgram, aShutDownFromTheRegulatedModeEndsWithoutAMemoryWarning)
{
    attachAndRegulate();
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    const auto status = m_link.run().waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("MemoryPoolLow"), std::string::npos) << line;
    }
}

// The update table with a row newer than the simulated foot's application, put into the sandbox's "config.zip".
bool offerFirmware0034(const std::filesystem::path& data)
{
    const std::filesystem::path table = data / "ZrgUpdateTable1.xml";
    std::ofstream(table) << "<root><ZrgUpdateTable ID=\"1\" VERSION=\"0\"><Date>2026-12-17</Date>"
                            "<Updatetablerevision>2</Updatetablerevision><Versions><e><Element "
                            "v=\"ASL::CZrgVersionElement\"><ZRGHardwarerevision>00.30</ZRGHardwarerevision>"
                            "<ZRGBootloaderrevision>00.27</ZRGBootloaderrevision><ZRGApplicationrevision>00.34"
                            "</ZRGApplicationrevision></Element></e></Versions></ZrgUpdateTable></root>\n";
    const std::string command =
        "cd '" + data.string() + "' && zip -q config.zip ZrgUpdateTable1.xml && rm ZrgUpdateTable1.xml";
    return std::system(command.c_str()) == 0;
}

// Three pages of the simulated foot's 64 bytes, the first four bytes "0034".
void writeFirmware0034(const std::filesystem::path& data)
{
    std::ofstream file(data / "ZRGApplication0034.hex", std::ios::binary);
    for (unsigned record = 0; record < 12; ++record) {
        char line[64];
        std::snprintf(line, sizeof line, ":10%04X00", record * 16);
        std::string text = line;
        unsigned sum = 0x10 + ((record * 16) & 0xFFU);
        for (unsigned i = 0; i < 16; ++i) {
            const unsigned byte = record == 0 && i < 4 ? static_cast<unsigned>("0034"[i]) : record + i;
            std::snprintf(line, sizeof line, "%02X", byte);
            text += line;
            sum += byte;
        }
        std::snprintf(line, sizeof line, "%02X", (0x100U - (sum & 0xFFU)) & 0xFFU);
        file << text << line << "\r\n";
    }
    file << ":00000001FF\r\n";
}

TEST_F(StitchRegulatorProgram, aFootWithOutdatedFirmwareIsUpdatedInTheUpdateSubMode)
{
    ASSERT_TRUE(offerFirmware0034(m_link.run().dataDirectory()));
    writeFirmware0034(m_link.run().dataDirectory());
    // The regulator's Info lines show how far an update came.
    m_link.run().writeTraceLevels("ASL=4");
    connect();
    ASSERT_EQ(await({"4 248 0"}, kReplyLimitMs), std::vector<std::string>{});
    ASSERT_TRUE(attach(true));
    EXPECT_EQ(await({"mode 6 6", "mode 6 120", "4 445 0034", "4 248 1"}, 40000), std::vector<std::string>{});
    // Back in the stitch-regulator sub mode after the update.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((m_modes.empty() || m_modes.back() != "6 6" || m_modes.size() < 3) &&
           std::chrono::steady_clock::now() < end) {
        if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100)) {
            keep(*message);
        }
    }
    // After the start's own announcement (Sewing).
    ASSERT_GE(m_modes.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(m_modes.end() - 3, m_modes.end()),
              (std::vector<std::string>{"6 6", "6 120", "6 6"}));
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("ASL/Error"), std::string::npos) << line;
    }
}

TEST_F(StitchRegulatorProgram, withoutTheUpdateFileTheFailedUpdateIsOfferedAndResult0ReturnsToTheMode)
{
    ASSERT_TRUE(offerFirmware0034(m_link.run().dataDirectory()));
    m_link.run().writeTraceLevels("ASL=4");
    connect();
    ASSERT_TRUE(subscribe(*m_host, "CMsgUICMessageBoxShow"));
    ASSERT_TRUE(attach(true));
    EXPECT_EQ(await({"mode 6 6", "mode 6 120", "4 248 1"}, 15000), std::vector<std::string>{});
    ASSERT_TRUE(m_link.run().waitForLine("Display Message ZRG Update failed", std::chrono::seconds(10)));
    // The check-USB box of the download, then the update-failed box.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (m_boxIds.size() < 2 && std::chrono::steady_clock::now() < end) {
        if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100)) {
            keep(*message);
        }
    }
    m_modes.clear();
    ASSERT_EQ(m_boxIds.size(), 2U);
    ASSERT_TRUE(injectKeeping("CMsgUICMessageBoxResult",
                              "<BoxId>" + std::to_string(m_boxIds.back()) + " </BoxId><Result>0 </Result>"));
    EXPECT_EQ(await({"mode 6 6"}, kChangeLimitMs), std::vector<std::string>{});
    EXPECT_EQ(m_modes, std::vector<std::string>{"6 6"});
    // The foot stays installed: once the regulator has the foot's application
    // running again, 248 was never published false meanwhile, and asked
    // afresh it is true.
    const auto running = std::chrono::steady_clock::now() + std::chrono::milliseconds(kChangeLimitMs);
    auto applicationRunsAgain = [this] {
        const std::vector<std::string> since = m_link.run().linesFrom("Display Message ZRG Update failed");
        return std::any_of(since.begin(), since.end(), [](const std::string& line) {
            return line.find("ASL/Info/Default> applicationIsStarted") != std::string::npos;
        });
    };
    while (!applicationRunsAgain() && std::chrono::steady_clock::now() < running) {
        if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100)) {
            keep(*message);
        }
    }
    ASSERT_TRUE(applicationRunsAgain());
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({2, 248})));
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, 248})));
    EXPECT_EQ(await({"4 248 1"}, kReplyLimitMs), std::vector<std::string>{});
    EXPECT_EQ(m_lastHeard.count("4 248 0"), 0U);
}

}  // namespace
}  // namespace hostlinkbb
