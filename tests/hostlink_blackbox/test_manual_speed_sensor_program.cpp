// The manual speed sensor in the running program: a host switches it on in place of the upper-shaft control, and the panel's pedal and slider become the sensor's requests and published positions.
#include "HostLinkProgramTest.h"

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
#include <vector>

namespace hostlinkbb {
namespace mssprogram {

using testsupport::element;
using testsupport::message;

using Strings = std::vector<std::string>;

// The upper-shaft control's answer, here played by the host.
std::string mssResult(int id, int state)
{
    return message("CMsgMSSResult", "<Id>" + std::to_string(id) + "</Id><State>" + std::to_string(state) + "</State>");
}

// The safety clock runs, as the safety circuit would say.
std::string clockRuns()
{
    return message("CMsgUSSState", "<Active>1</Active>");
}

std::string pedal(const std::string& value)
{
    return message("CMsgPFEChangeItemValue", "<itemId>FootControlSensor</itemId><value>" + value + "</value>");
}

// The panel's speed slider moved to `value` (0 at its foot, 1 at its top).
std::string slider(const std::string& value)
{
    return message("CMsgPFEChangeItemValue", "<itemId>StartStopUnitSensor</itemId><value>" + value + "</value>");
}

// The number after `tag` in `text`, if any.
std::optional<int> numberAfter(const std::string& text, const std::string& tag)
{
    const std::size_t at = text.find(tag);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(text.substr(at + tag.size()));
}

class ManualSpeedSensorProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        m_link.run().writeTraceLevels("SYM=4");
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine("SYM/Info/Master> ********** Start ***********"));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6}));
        // In sewing mode the sewing controller holds the upper shaft and
        // keeps the start of an empty machine disabled: these tests drive
        // the shaft themselves, out of sewing.
        ASSERT_EQ(leaveSewing(*m_host), "onCmdExecuterSuccessful");
        // In place before the sensor is switched on, whose first request is heard.
        ASSERT_TRUE(subscribe(*m_host, "CMsgMSSSet"));
        for (std::int32_t id : {141, 156, 765}) {
            ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
        }
    }
    void TearDown() override
    {
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("MSSOM2/Error"), std::string::npos) << line;
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // Runs `commands` from the data directory's file `name`; how it ended.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        return HostLinkProgramTest::runFile(*m_host, name, commands,
                                            [this](const hostlink::SMessage& message) { keep(message); });
    }

    // Requests as "set <State>/<Value>" and parameters as "<id>=<value>", in their order.
    void keep(const hostlink::SMessage& received)
    {
        const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(received.payload);
        std::string joined;
        for (const std::string& text : texts.value_or(std::vector<std::string>{received.payload})) {
            joined += text;
        }
        if (received.channel == 5 && joined.find("CMsgMSSSet") != std::string::npos) {
            const std::optional<int> state = numberAfter(joined, "<State>");
            const std::optional<int> value = numberAfter(joined, "<Value>");
            if (state.has_value() && value.has_value()) {
                m_heard.push_back("set " + std::to_string(*state) + "/" + std::to_string(*value));
            }
        } else if (received.channel == 1 && joined.rfind("4 ", 0) == 0) {
            const std::size_t blank = joined.find(' ', 2);
            if (blank != std::string::npos) {
                m_heard.push_back(joined.substr(2, blank - 2) + "=" + joined.substr(blank + 1));
            }
        }
    }

    // Reads the link until `line` was heard (up to `ms`); true when it was.
    bool waitFor(const std::string& line, int ms = 5000)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(ms));
        while (true) {
            for (const std::string& heard : m_heard) {
                if (heard == line) {
                    return true;
                }
            }
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            const std::optional<hostlink::SMessage> received = m_host->receiveMessage(50);
            if (received.has_value()) {
                keep(*received);
            }
        }
    }
    // What was heard so far, forgotten; sorted, since the requests (channel
    // 5) and the parameters (channel 1) come through different services.
    Strings takeHeard()
    {
        Strings taken;
        taken.swap(m_heard);
        std::sort(taken.begin(), taken.end());
        return taken;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    Strings m_heard;
};

TEST_F(ManualSpeedSensorProgram, pedalStartsStopsAndKicksBack_theSliderAndPedalArePublished)
{
    // The listen's answer: the slider half way on the panel. Moved to its
    // top while the sensor is off, it is read by no one yet.
    ASSERT_TRUE(waitFor("156=49")) << ::testing::PrintToString(m_heard);
    takeHeard();
    EXPECT_EQ(runFile("top.xml", slider("1.0")), "onCmdExecuterSuccessful");
    // Switched on: the slider is read at its top, and the plugged-in foot
    // control must rest for 500 ms.
    EXPECT_EQ(runFile("on.xml", mssResult(0, 4) + clockRuns()), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitFor("156=100")) << ::testing::PrintToString(m_heard);
    ASSERT_TRUE(waitFor("765=1")) << ::testing::PrintToString(m_heard);
    Strings heard = takeHeard();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "set 0/0"), heard.end()) << ::testing::PrintToString(heard);
    // Back half way: the sensor publishes the new position.
    EXPECT_EQ(runFile("half.xml", slider("0.5")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitFor("156=49")) << ::testing::PrintToString(m_heard);
    EXPECT_EQ(takeHeard(), (Strings{"156=49"}));

    // Pressed to 0.8: full travel, a start at the slider's share.
    EXPECT_EQ(runFile("press.xml", pedal("0.8")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitFor("set 1/49") && waitFor("141=100")) << ::testing::PrintToString(m_heard);
    EXPECT_EQ(takeHeard(), (Strings{"141=100", "set 1/49"}));

    // The start taken, the pedal let go: a stop.
    EXPECT_EQ(runFile("release.xml", mssResult(0, 1) + pedal("0")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitFor("set 0/0") && waitFor("141=0")) << ::testing::PrintToString(m_heard);
    EXPECT_EQ(takeHeard(), (Strings{"141=0", "set 0/0"}));

    // Stopped; the heel (0.3) kicks back after 250 ms, the rest ends it.
    EXPECT_EQ(runFile("heel.xml", mssResult(0, 0) + clockRuns() + pedal("0.3")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitFor("set 6/1") && waitFor("141=-1")) << ::testing::PrintToString(m_heard);
    EXPECT_EQ(takeHeard(), (Strings{"141=-1", "set 6/1"}));
    EXPECT_EQ(runFile("rest.xml", pedal("0")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitFor("set 6/0") && waitFor("141=0")) << ::testing::PrintToString(m_heard);
    EXPECT_EQ(takeHeard(), (Strings{"141=0", "set 6/0"}));
}

}  // namespace mssprogram
}  // namespace hostlinkbb
