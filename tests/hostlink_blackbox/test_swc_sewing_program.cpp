// The sewing controller sews a combination a host injected: with the presser foot lowered and a foot named, the foot control's start request runs the shaft, each turn fetches one stitch, the stop ends them; without a combination the shaft stays still.
#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

std::string element(const std::string& type, const std::string& attributes)
{
    return "<Element v=\"" + type + "\">" + attributes + "</Element>";
}

std::string variant(const std::string& tag, int type, const std::string& value)
{
    return "<" + tag + " v=\"VARIANT\"><VARIANT_TYPE>" + std::to_string(type) + "</VARIANT_TYPE><VARIANT_VALUE>" +
           value + "</VARIANT_VALUE></" + tag + ">";
}

std::string broadcast(const std::string& name, int type, const std::string& value, const std::string& low,
                      const std::string& high)
{
    return element("CCmdPARParameterChanged",
                   "<ParamName>" + name + "</ParamName>" + variant("ParamValue", type, value) +
                       variant("ParamMinValue", type, low) + variant("ParamMaxValue", type, high));
}

std::string mssSet(int state, int value)
{
    return element("CCmdMsg", "<Message TYPE=\"CMsgMSSSet\"><State>" + std::to_string(state) + "</State><Value>" +
                                  std::to_string(value) + "</Value></Message>");
}

std::string setItem(const std::string& item, const std::string& value)
{
    return element("CCmdMsg", "<Message TYPE=\"CMsgPFEChangeItemValue\"><itemId>" + item + "</itemId><value>" + value +
                                  "</value></Message>");
}

std::string injection(const std::string& message)
{
    return "<CMessageSender ID=\"1 \" VERSION=\"0 \">" + message + "</CMessageSender>";
}

// One pattern, one segment, five actions each 2.5 mm forward.
std::string combinationMessage()
{
    std::string actions;
    for (int i = 0; i < 5; ++i) {
        actions +=
            "<Element TYPE=\"Action\"><X>0.000000e+00 </X><Y>2.500000e+00 </Y><Property TYPE=\"NULL\"/>"
            "<FFX>0.000000e+00 </FFX></Element>";
    }
    return "<Message TYPE=\"CMsgUSPCombination\"><ElementTreePacker TYPE=\"ElementTreePacker\">"
           "<Combination TYPE=\"Combination\"><Title>\"Seam\"</Title><Property TYPE=\"NULL\"/></Combination>"
           "<Patterns SIZE=\"1 \"><Element TYPE=\"Pattern\"><Title>\"Straight\"</Title><Property TYPE=\"NULL\"/>"
           "<Child SIZE=\"1 \"><Element TYPE=\"Segment\"><Title>\"Run\"</Title>"
           "<RefOffX TYPE=\"NULL\"/><RefExtX TYPE=\"NULL\"/><RefExtY TYPE=\"NULL\"/><RefProperty TYPE=\"NULL\"/>"
           "<Property TYPE=\"NULL\"/><Child SIZE=\"5 \">" +
           actions +
           "</Child></Element></Child></Element></Patterns><UserProperties SIZE=\"0 \"></UserProperties>"
           "</ElementTreePacker></Message>";
}

class SwcSewingProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        os::CSettingsStore(m_link.run().settingsFile().string())
            .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "SYM=4 SWC=4");
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine("SYM/Info/Master> ********** Start ***********"));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6}));
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, 158})));
    }
    void TearDown() override
    {
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("Assert"), std::string::npos) << line;
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    std::string runFile(const std::string& name, const std::string& commands)
    {
        return HostLinkProgramTest::runFile(*m_host, name, commands,
                                            [this](const hostlink::SMessage& message) { keep(message); });
    }
    void keep(const hostlink::SMessage& message)
    {
        if (message.channel != 1) {
            return;
        }
        const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(message.payload);
        if (texts.has_value() && texts->size() == 1 && texts->front().rfind("4 158 ", 0) == 0) {
            m_speeds.push_back(std::stoi(texts->front().substr(6)));
        }
    }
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
    bool waitForSpeedAbove(std::int32_t low, int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            for (std::int32_t speed : m_speeds) {
                if (speed >= low) {
                    return true;
                }
            }
            listen(100);
        }
        return false;
    }
    std::vector<std::string> stitchLines()
    {
        std::vector<std::string> lines;
        for (const std::string& line : m_link.run().lines()) {
            if (line.find("SWC/Info/") != std::string::npos && line.find("> stitch ") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    std::string prepareFoot()
    {
        return broadcast("VXK_PRESSER_FOOT_IS_UP", 1, "0", "0", "1") +
               broadcast("VXK_PRESSER_FOOT_NAME", 4, "1A", "1A", "1A") +
               element("CCmdWait", "<TimeoutMs>300</TimeoutMs>");
    }
    std::string start() { return setItem("FootControlSensor", "0.5") + mssSet(0, 0) + mssSet(1, 50); }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::int32_t> m_speeds;
};

TEST_F(SwcSewingProgram, anInjectedCombinationIsSewnOneStitchPerTurn_theStopEndsTheStitches)
{
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_host->sendMessage(6, hostlink::encodeText(injection(combinationMessage())).value_or("")));
    // The processor loads the combination on its own thread.
    listen(1500);
    ASSERT_EQ(runFile("start.xml", start()), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitForSpeedAbove(100, 10000)) << ::testing::PrintToString(m_speeds);
    listen(1500);
    const std::vector<std::string> sewn = stitchLines();
    ASSERT_GE(sewn.size(), 3U);
    // The supply starts a pattern with a stitch in place and joins the last
    // and the first action when it begins the pattern again; the stitches in
    // between feed the actions' 2.5 mm.
    const auto along = std::count_if(sewn.begin(), sewn.end(), [](const std::string& line) {
        return line.find("type 10 x 0.000 ffx 0.000 ffy 2.500") != std::string::npos;
    });
    EXPECT_GE(along, 2) << ::testing::PrintToString(sewn);

    ASSERT_EQ(runFile("stop.xml", mssSet(0, 0)), "onCmdExecuterSuccessful");
    listen(4000);
    const std::size_t stopped = stitchLines().size();
    listen(1500);
    EXPECT_EQ(stitchLines().size(), stopped);
}

TEST_F(SwcSewingProgram, withoutACombinationTheShaftStaysStill)
{
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    ASSERT_EQ(runFile("start.xml", start()), "onCmdExecuterSuccessful");
    listen(2000);
    for (std::int32_t speed : m_speeds) {
        EXPECT_LT(speed, 20) << ::testing::PrintToString(m_speeds);
    }
    EXPECT_TRUE(stitchLines().empty());
    ASSERT_EQ(runFile("stop.xml", mssSet(0, 0)), "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb
