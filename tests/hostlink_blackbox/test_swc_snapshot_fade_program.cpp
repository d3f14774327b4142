// The running machine shows what it is going to sew and stops where the pattern asks: a host subscribed to the
// stitch snapshot gets one snapshot of a loaded combination and its overall sizes; a pattern that ends with a
// break slows the shaft to the fading speed near its end and stops it at the window of that break, the pedal
// still held.
#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

std::string fadeElement(const std::string& type, const std::string& attributes)
{
    return "<Element v=\"" + type + "\">" + attributes + "</Element>";
}

std::string fadeVariant(const std::string& tag, int type, const std::string& value)
{
    return "<" + tag + " v=\"VARIANT\"><VARIANT_TYPE>" + std::to_string(type) + "</VARIANT_TYPE><VARIANT_VALUE>" +
           value + "</VARIANT_VALUE></" + tag + ">";
}

std::string fadeBroadcast(const std::string& name, int type, const std::string& value)
{
    return fadeElement("CCmdPARParameterChanged",
                       "<ParamName>" + name + "</ParamName>" + fadeVariant("ParamValue", type, value) +
                           fadeVariant("ParamMinValue", type, value) + fadeVariant("ParamMaxValue", type, value));
}

std::string fadeSetItem(const std::string& item, const std::string& value)
{
    return fadeElement("CCmdMsg", "<Message TYPE=\"CMsgPFEChangeItemValue\"><itemId>" + item + "</itemId><value>" +
                                      value + "</value></Message>");
}

// One pattern of one segment. An action's X and Y are the needle's and the
// feed's steps; the first action holds the start point. `steps` pairs of X
// and Y follow the start; the pattern's property is `patternProperty`.
std::string seamMessage(const std::vector<std::pair<const char*, const char*>>& actions,
                        const std::string& patternProperty)
{
    std::string children;
    for (const auto& [x, y] : actions) {
        children += std::string("<Element TYPE=\"Action\"><X>") + x + " </X><Y>" + y +
                    " </Y><Property TYPE=\"NULL\"/><FFX>0 </FFX></Element>";
    }
    return "<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"CMsgUSPCombination\">"
           "<ElementTreePacker TYPE=\"ElementTreePacker\">"
           "<Combination TYPE=\"Combination\"><Title>\"Seam\"</Title><Property TYPE=\"NULL\"/></Combination>"
           "<Patterns SIZE=\"1 \"><Element TYPE=\"Pattern\"><Title>\"Straight\"</Title>" +
           patternProperty +
           "<Child SIZE=\"1 \"><Element TYPE=\"Segment\"><Title>\"Run\"</Title>"
           "<RefOffX TYPE=\"NULL\"/><RefExtX TYPE=\"NULL\"/><RefExtY TYPE=\"NULL\"/><RefProperty TYPE=\"NULL\"/>"
           "<Property TYPE=\"NULL\"/><Child SIZE=\"" +
           std::to_string(actions.size()) + " \">" + children +
           "</Child></Element></Child></Element></Patterns><UserProperties SIZE=\"0 \"></UserProperties>"
           "</ElementTreePacker></Message></CMessageSender>";
}

// The needle swings from -2 to 2 mm and back to the start, the feed goes 2.5 mm forward and back.
const std::vector<std::pair<const char*, const char*>> kZigzag = {
    {"-2", "0"}, {"4", "2.5"}, {"-4", "-2.5"}, {"4", "2.5"}, {"-2", "-2.5"}};

// `SEW_BREAK_AT_END` (98) of the pattern: 3 stops with the needle down.
const std::string kBreakAtBottom =
    "<Property TYPE=\"ParameterSet\"><Content SIZE=\"1 \"><Element TYPE=\"Parameter\"><PARAM_ID>98 </PARAM_ID>"
    "<MIN_VALUE TYPE=\"VARIANT\"><VARIANT_TYPE>2 </VARIANT_TYPE><VARIANT_VALUE>0 </VARIANT_VALUE></MIN_VALUE>"
    "<VALUE TYPE=\"VARIANT\"><VARIANT_TYPE>2 </VARIANT_TYPE><VARIANT_VALUE>3 </VARIANT_VALUE></VALUE>"
    "<MAX_VALUE TYPE=\"VARIANT\"><VARIANT_TYPE>2 </VARIANT_TYPE><VARIANT_VALUE>3 </VARIANT_VALUE></MAX_VALUE>"
    "</Element></Content></Property>";

class SwcSnapshotFadeProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        os::CSettingsStore(m_link.run().settingsFile().string())
            .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "SYM=4 SWC=4 CMsgUMSMoveToWindow=4");
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine("SYM/Info/Master> ********** Start ***********"));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6}));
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
    bool inject(const std::string& message)
    {
        const std::optional<std::string> text = hostlink::encodeText(message);
        return text.has_value() && m_host->sendMessage(6, *text);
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
        const std::size_t idEnd = text.find(' ', 2);
        if (text.rfind("4 ", 0) == 0 && idEnd != std::string::npos) {
            m_values[std::stoi(text.substr(2, idEnd - 2))].push_back(text.substr(idEnd + 1));
        }
    }
    // Reads the host's messages until `done` answers true (checked between
    // them) or the limit has passed: the limit only bounds a broken run.
    bool listenUntil(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEventLimitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100);
            if (message.has_value()) {
                keep(*message);
            }
        }
        return true;
    }
    std::size_t forwardedOf(const std::string& className) const
    {
        std::size_t count = 0;
        for (const std::string& text : m_forwarded) {
            count += text.find("\"" + className + "\"") != std::string::npos ? 1 : 0;
        }
        return count;
    }
    std::string lastValue(std::int32_t id)
    {
        const std::vector<std::string>& values = m_values[id];
        return values.empty() ? std::string() : values.back();
    }
    std::size_t countLines(const std::string& part)
    {
        std::size_t count = 0;
        for (const std::string& line : m_link.run().lines()) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Far beyond what the events take on a loaded machine.
    static constexpr int kEventLimitMs = 120000;
    static constexpr const char* kSupplyStarted = "CSwcSewingWorkerDualLayerCoords::doForceProcessTrigger() delayed";

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::string> m_forwarded;
    // Every notification of channel 1 by id, as text.
    std::map<std::int32_t, std::vector<std::string>> m_values;
};

// The needle's positions are the running sums of the X steps: -2, 2, -2, 2
// and 0 mm, so the pattern and the combination are 4 mm wide; the feed's
// are 0, 2.5, 0, 2.5 and 0 mm, so the combination is 2.5 mm long.
TEST_F(SwcSnapshotFadeProgram, aLoadedCombinationGivesOneStitchSnapshot_andItsOverallSizes)
{
    constexpr std::int32_t kCombinationLength = 552;
    constexpr std::int32_t kPatternWidth = 553;
    constexpr std::int32_t kCombinationWidth = 554;
    ASSERT_TRUE(subscribe("CMsgSWCStitchSnapShot"));
    for (std::int32_t id : {kCombinationLength, kPatternWidth, kCombinationWidth}) {
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
    }
    m_forwarded.clear();
    ASSERT_TRUE(inject(seamMessage(kZigzag, "<Property TYPE=\"NULL\"/>")));
    // The snapshot goes out with the controller's next notification after the load.
    ASSERT_TRUE(listenUntil([this] {
        return forwardedOf("CMsgSWCStitchSnapShot") >= 1 && lastValue(kPatternWidth) == "4.000000" &&
               lastValue(kCombinationWidth) == "4.000000";
    })) << ::testing::PrintToString(m_values)
        << forwardedOf("CMsgSWCStitchSnapShot");
    // Nothing else changed, so no second snapshot follows: the program's next
    // answer (a script's) comes after anything the load sent.
    ASSERT_EQ(runFile("rest.xml", fadeElement("CCmdWait", "<TimeoutMs>300</TimeoutMs>")), "onCmdExecuterSuccessful");
    EXPECT_EQ(forwardedOf("CMsgSWCStitchSnapShot"), 1U);
    EXPECT_EQ(lastValue(kCombinationLength), "2.500000") << ::testing::PrintToString(m_values[kCombinationLength]);
}

// Near the break at the end of the pattern the shaft slows down to the
// control's fading speed (60 rpm, "USC_UpperShaftControl") and stops in the
// window of that break (needle down), though the pedal stays pressed.
TEST_F(SwcSnapshotFadeProgram, aBreakAtThePatternsEnd_fadesTheShaftAndStopsItAtTheNeedleBottom)
{
    constexpr std::int32_t kFadingSpeed = 60;
    ASSERT_TRUE(subscribe("CMsgUMSMoveToWindow"));
    ASSERT_EQ(runFile("foot.xml", fadeBroadcast("VXK_PRESSER_FOOT_IS_UP", 1, "0") +
                                      fadeBroadcast("VXK_PRESSER_FOOT_NAME", 4, "1A") +
                                      fadeElement("CCmdWait", "<TimeoutMs>300</TimeoutMs>")),
              "onCmdExecuterSuccessful");
    // A longer seam, so that the shaft gets up to speed before the fading starts.
    std::vector<std::pair<const char*, const char*>> actions = {{"-2", "0"}};
    for (int i = 0; i < 6; ++i) {
        actions.emplace_back("4", "2.5");
        actions.emplace_back("-4", "2.5");
    }
    // The worker starts the supply again once the processor has loaded the combination.
    const std::size_t supplies = countLines(kSupplyStarted);
    ASSERT_TRUE(inject(seamMessage(actions, kBreakAtBottom)));
    ASSERT_TRUE(listenUntil([this, supplies] { return countLines(kSupplyStarted) > supplies; }));
    m_forwarded.clear();
    ASSERT_EQ(runFile("start.xml", fadeSetItem("StartStopUnitSensor", "1.0") + fadeSetItem("FootControlSensor", "0") +
                                       fadeElement("CCmdWait", "<TimeoutMs>600</TimeoutMs>") +
                                       fadeSetItem("FootControlSensor", "0.8")),
              "onCmdExecuterSuccessful");
    std::vector<std::string> moves;
    const auto stopped = [&] {
        for (const std::string& text : m_forwarded) {
            if (text.find("\"CMsgUMSMoveToWindow\"") != std::string::npos) {
                moves.push_back(text);
            }
        }
        m_forwarded.clear();
        return !moves.empty() && moves.back().find("USC_NeedleStopBottom") != std::string::npos;
    };
    ASSERT_TRUE(listenUntil(stopped)) << ::testing::PrintToString(moves);
    // Before the stop the shaft ran faster than the fading speed, then at it.
    bool fast = false;
    bool fading = false;
    for (const std::string& move : moves) {
        const std::size_t at = move.find("<Speed>");
        if (at == std::string::npos || move.find("USC_NeedleStopBottom") != std::string::npos) {
            continue;
        }
        const std::int32_t speed = std::stoi(move.substr(at + 7));
        fast = fast || speed > kFadingSpeed;
        fading = fading || (fast && speed == kFadingSpeed);
    }
    EXPECT_TRUE(fast) << ::testing::PrintToString(moves);
    EXPECT_TRUE(fading) << ::testing::PrintToString(moves);
    ASSERT_EQ(runFile("stop.xml", fadeSetItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb
