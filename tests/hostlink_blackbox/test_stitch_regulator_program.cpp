// The stitch-regulator foot in the running program: shipped detached, attached and removed by a host, published as parameters and followed by the run mode.
#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"
#include "SwcSewingProgramTest.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

class StitchRegulatorProgram : public HostLinkProgramTest {
protected:
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    void connect()
    {
        m_host = startAndConnect({1, 5, 6});
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(subscribe(*m_host, "CMsgMACSystemModeChanged"));
        for (std::int32_t id : {248, 441, 442, 443, 444, 445, 446, 447, 448}) {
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
    void attachAndRegulate()
    {
        // The regulator's lines and the main drive's moves and results show in the program's output.
        os::CSettingsStore(m_link.run().settingsFile().string())
            .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels",
                         "ASL=4 CMsgUMSMoveToWindow=4 CMsgUMSResult=4 CMsgUMSDisableStart=4");
        connect();
        for (const char* name : {"CMsgMACLockSystemMode", "CMsgUMSMoveToWindow", "CMsgASLSewResult"}) {
            ASSERT_TRUE(subscribe(*m_host, name));
        }
        ASSERT_TRUE(attach(true));
        ASSERT_EQ(await({"4 248 1", "mode 6 6"}, 3000), std::vector<std::string>{});
        // The regulator is idle once the foot's service information is read.
        ASSERT_TRUE(
            m_link.run().waitForLine("ASL/Info/Default> applicationIsStarted", std::chrono::milliseconds(5000)));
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
        const std::string message = seamMessage();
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
    std::vector<std::string> m_run;
    std::vector<double> m_times;
    std::chrono::steady_clock::time_point m_start;
};

TEST_F(StitchRegulatorProgram, aHostAttachesTheFootWhichIsReadAndPublishedAndRemovesItAgain)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    // Shipped detached: the foot is published missing and the machine stays in Sewing.
    EXPECT_EQ(await({"4 248 0"}, kReplyLimitMs), std::vector<std::string>{});
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("ASL/Error"), std::string::npos) << line;
    }

    ASSERT_TRUE(attach(true));
    EXPECT_EQ(await({"4 445 0033", "4 444 0027", "4 448 0030", "4 446 0.020000", "4 447 0.020000", "4 441 0314317100",
                     "4 442 06333355", "4 443 06122006", "4 248 1", "mode 6 6"},
                    3000),
              std::vector<std::string>{});

    ASSERT_TRUE(attach(false));
    EXPECT_EQ(await({"4 248 0", "4 441 ", "4 442 ", "4 443 ", "4 444 ", "4 445 ", "4 448 ", "4 446 0.000000",
                     "4 447 0.000000", "mode 0 0"},
                    2000),
              std::vector<std::string>{});

    // Removed, the foot's requests time out (Error lines of their own), but nothing runs dry.
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("MemoryPoolEmpty"), std::string::npos) << line;
    }
}

TEST_F(StitchRegulatorProgram, aStillFabricStopsARegulatedRunAfterTheSwitchOffTime)
{
    attachAndRegulate();
    m_start = std::chrono::steady_clock::now();
    const std::string id = sewRequest(2);
    listenUntil("lock 0", 15000);
    // The run without target at 100 rpm; the fabric never moves, so the switch-off
    // brings the needle up and the shaft to its big window.
    const std::vector<std::string> expected{
        "lock 1",         "move - 0 100", "move USC_NeedleStopTop 0 100", "move USCT_BigWindow 0 100",
        "result 1 " + id, "lock 0"};
    ASSERT_EQ(m_run, expected);
    // The switch-off time is 8 s from the last movement (none here).
    EXPECT_GT(m_times[2], 7.5) << m_times[2];
    EXPECT_LT(m_times[2], 12.0) << m_times[2];
    // Nothing set a stitch length before this run: the regulation took 2 mm with its Error line.
    for (const std::string& line : m_link.run().lines()) {
        if (line.find("ASL/Error") != std::string::npos) {
            EXPECT_NE(line.find("CGetSensorData::init(): stitchLength not set, use default 2000"), std::string::npos)
                << line;
        }
    }
}

}  // namespace
}  // namespace hostlinkbb
