// The simulated machine sews a combination a host injected: with the presser foot lowered and a foot named, the foot control runs the shaft, each turn moves the needle and the feed by the stitch, the stop ends them; without a combination the shaft stays still.
#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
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

// One pattern, one segment, actions whose needle swings between -2 and 2 mm
// and whose feed goes 2.5 mm forward and back.
std::string combinationMessage()
{
    std::string actions;
    for (int i = 0; i < 4; ++i) {
        actions += i % 2 == 0 ? "<Element TYPE=\"Action\"><X>-2.000000e+00 </X><Y>2.500000e+00 </Y>"
                                "<Property TYPE=\"NULL\"/><FFX>0.000000e+00 </FFX></Element>"
                              : "<Element TYPE=\"Action\"><X>2.000000e+00 </X><Y>-2.500000e+00 </Y>"
                                "<Property TYPE=\"NULL\"/><FFX>0.000000e+00 </FFX></Element>";
    }
    return "<Message TYPE=\"CMsgUSPCombination\"><ElementTreePacker TYPE=\"ElementTreePacker\">"
           "<Combination TYPE=\"Combination\"><Title>\"Seam\"</Title><Property TYPE=\"NULL\"/></Combination>"
           "<Patterns SIZE=\"1 \"><Element TYPE=\"Pattern\"><Title>\"Straight\"</Title><Property TYPE=\"NULL\"/>"
           "<Child SIZE=\"1 \"><Element TYPE=\"Segment\"><Title>\"Run\"</Title>"
           "<RefOffX TYPE=\"NULL\"/><RefExtX TYPE=\"NULL\"/><RefExtY TYPE=\"NULL\"/><RefProperty TYPE=\"NULL\"/>"
           "<Property TYPE=\"NULL\"/><Child SIZE=\"4 \">" +
           actions +
           "</Child></Element></Child></Element></Patterns><UserProperties SIZE=\"0 \"></UserProperties>"
           "</ElementTreePacker></Message>";
}

class SwcSewingProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        os::CSettingsStore(m_link.run().settingsFile().string())
            .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels",
                         "SYM=4 SWC=4 CMsgNPXMoveToPositionMm=4 CMsgFFYSetWorkFeedMm=4 CMsgNPXStateChanged=4 "
                         "CMsgFFYWorkFeedStateChanged=4");
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine("SYM/Info/Master> ********** Start ***********"));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6}));
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, 158})));
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, kSewingStitches})));
        for (const char* name : {"CMsgNPXMoveToPositionMm", "CMsgFFYSetWorkFeedMm", "CMsgNPXStateChanged",
                                 "CMsgFFYWorkFeedStateChanged"}) {
            ASSERT_TRUE(subscribe(name)) << name;
        }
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

    // The subscription is in place once the refused injection after it is answered.
    bool subscribe(const std::string& className)
    {
        const std::optional<std::string> request =
            hostlink::encodeText("<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>\"" +
                                 className + "\"</MessageName></CMessageReceiver>");
        const std::optional<std::string> refused = hostlink::encodeText("<CMessageSender/>");
        return request.has_value() && refused.has_value() && m_host->sendMessage(5, *request) &&
               m_host->sendMessage(6, *refused) && m_host->receiveMessageOn(6, kReplyLimitMs).has_value();
    }
    std::string runFile(const std::string& name, const std::string& commands)
    {
        return HostLinkProgramTest::runFile(*m_host, name, commands,
                                            [this](const hostlink::SMessage& message) { keep(message); });
    }
    void keep(const hostlink::SMessage& message)
    {
        if (message.channel == 5) {
            m_forwarded.push_back(message.payload);
            return;
        }
        if (message.channel != 1) {
            return;
        }
        const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(message.payload);
        if (!texts.has_value() || texts->size() != 1) {
            return;
        }
        const std::string& text = texts->front();
        if (text.rfind("4 158 ", 0) == 0) {
            m_speeds.push_back(std::stoi(text.substr(6)));
        } else if (text.rfind("4 " + std::to_string(kSewingStitches) + " ", 0) == 0) {
            m_stitchCounts.push_back(std::stoi(text.substr(6)));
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
    std::size_t countLines(const std::string& part)
    {
        std::size_t count = 0;
        for (const std::string& line : m_link.run().lines()) {
            if (line.find(part) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
    std::size_t phaseLines() { return countLines("CSwcClockGenerator::relativeCoordsActiveEnter()"); }
    // The step positions the forwarded state messages carry.
    static std::set<std::string> values(const std::vector<std::string>& states)
    {
        std::set<std::string> found;
        for (const std::string& text : states) {
            const std::size_t at = text.find("<Value>");
            if (at != std::string::npos) {
                found.insert(text.substr(at + 7, text.find(' ', at) - at - 7));
            }
        }
        return found;
    }
    // The forwarded messages of `className`, taken out of the list.
    std::vector<std::string> takeForwarded(const std::string& className)
    {
        std::vector<std::string> taken;
        std::vector<std::string> rest;
        for (std::string& text : m_forwarded) {
            (text.find("\"" + className + "\"") != std::string::npos || text.find(className + " ") != std::string::npos
                 ? taken
                 : rest)
                .push_back(std::move(text));
        }
        m_forwarded.swap(rest);
        return taken;
    }
    std::string prepareFoot()
    {
        return broadcast("VXK_PRESSER_FOOT_IS_UP", 1, "0", "0", "1") +
               broadcast("VXK_PRESSER_FOOT_NAME", 4, "1A", "1A", "1A") +
               element("CCmdWait", "<TimeoutMs>300</TimeoutMs>");
    }
    // The slider at its top; the pedal rests before it is pressed.
    std::string pedal(const std::string& position)
    {
        return setItem("StartStopUnitSensor", "1.0") + setItem("FootControlSensor", "0") +
               element("CCmdWait", "<TimeoutMs>600</TimeoutMs>") + setItem("FootControlSensor", position);
    }

    static constexpr std::int32_t kSewingStitches = 475;
    static constexpr const char* kAbsoluteEnter = "CSwcClockGenerator::absoluteCoordsActiveEnter()";

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::int32_t> m_speeds;
    std::vector<std::int32_t> m_stitchCounts;
    std::vector<std::string> m_forwarded;
};

TEST_F(SwcSewingProgram, anInjectedCombinationIsSewn_eachTurnMovesTheNeedleAndTheFeedOnce_theStopEndsThem)
{
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_host->sendMessage(6, hostlink::encodeText(injection(combinationMessage())).value_or("")));
    // The processor loads the combination on its own thread.
    listen(1500);
    ASSERT_EQ(runFile("start.xml", pedal("0.8")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitForSpeedAbove(100, 10000)) << ::testing::PrintToString(m_speeds);
    listen(500);
    m_forwarded.clear();
    const std::size_t relativeBefore = phaseLines();
    const std::size_t absoluteBefore = countLines(kAbsoluteEnter);
    listen(3000);
    const std::size_t turns = phaseLines() - relativeBefore;
    const std::size_t absoluteTurns = countLines(kAbsoluteEnter) - absoluteBefore;
    EXPECT_GE(turns, 5U);
    EXPECT_LE(absoluteTurns > turns ? absoluteTurns - turns : turns - absoluteTurns, 1U);
    // One needle move in each relative phase, one feed in each absolute phase.
    const std::vector<std::string> moves = takeForwarded("CMsgNPXMoveToPositionMm");
    const std::vector<std::string> feeds = takeForwarded("CMsgFFYSetWorkFeedMm");
    EXPECT_LE(moves.size() > turns ? moves.size() - turns : turns - moves.size(), 2U) << moves.size() << " " << turns;
    EXPECT_LE(feeds.size() > turns ? feeds.size() - turns : turns - feeds.size(), 2U) << feeds.size() << " " << turns;
    for (const std::string& move : moves) {
        EXPECT_NE(move.find("<Behavior>0 </Behavior>"), std::string::npos) << move;
    }
    // The steppers follow: 0.1 mm a needle step, 0.05 mm a feed step.
    const std::set<std::string> needleStates = values(takeForwarded("CMsgNPXStateChanged"));
    const std::set<std::string> feedStates = values(takeForwarded("CMsgFFYWorkFeedStateChanged"));
    EXPECT_TRUE(needleStates.count("-20") == 1 && needleStates.size() >= 2) << ::testing::PrintToString(needleStates);
    EXPECT_TRUE(feedStates.count("50") == 1 && feedStates.count("-50") == 1) << ::testing::PrintToString(feedStates);
    for (const std::string& steps : needleStates) {
        EXPECT_TRUE(steps == "-20" || steps == "0" || steps == "20") << steps;
    }

    ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
    listen(4000);
    const std::size_t stopped = phaseLines();
    m_forwarded.clear();
    listen(1500);
    EXPECT_EQ(phaseLines(), stopped);
    EXPECT_TRUE(takeForwarded("CMsgNPXMoveToPositionMm").empty());
    EXPECT_TRUE(takeForwarded("CMsgFFYSetWorkFeedMm").empty());
    // The machine counted the stitches.
    ASSERT_FALSE(m_stitchCounts.empty());
    EXPECT_GE(m_stitchCounts.back(), static_cast<std::int32_t>(turns));
    EXPECT_EQ(countLines("Pool empty") + countLines("pool is empty") + countLines("queue is full"), 0U);
}

TEST_F(SwcSewingProgram, withoutACombinationTheShaftStaysStill)
{
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    m_forwarded.clear();
    ASSERT_EQ(runFile("start.xml", pedal("0.5")), "onCmdExecuterSuccessful");
    listen(2000);
    for (std::int32_t speed : m_speeds) {
        EXPECT_LT(speed, 20) << ::testing::PrintToString(m_speeds);
    }
    EXPECT_EQ(phaseLines(), 0U);
    EXPECT_TRUE(takeForwarded("CMsgNPXMoveToPositionMm").empty());
    ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb
