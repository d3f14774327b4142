// The simulated machine sews a combination a host injected: with the presser foot lowered and a foot named, the foot control runs the shaft at full speed, each turn moves the needle and the feed by the stitch, the stop ends them at the preselected needle stop; without a combination the shaft stays still.
#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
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

std::string setItem(const std::string& item, const std::string& value)
{
    return element("CCmdMsg", "<Message TYPE=\"CMsgPFEChangeItemValue\"><itemId>" + item + "</itemId><value>" + value +
                                  "</value></Message>");
}

std::string injection(const std::string& message)
{
    return "<CMessageSender ID=\"1 \" VERSION=\"0 \">" + message + "</CMessageSender>";
}

// One pattern, one segment. An action's X is the needle's step (its position
// is the running sum) and the pattern's origin takes its first action with
// it: the first action holds the start point, the steps after it swing the
// needle between -2 and 2 mm while the feed goes 2.5 mm forward and back,
// and the last one brings the needle back to the pattern's start. The
// pattern's property is `patternProperty` ("<Property TYPE=\"NULL\"/>" for none).
std::string combinationMessage(const std::string& patternProperty = "<Property TYPE=\"NULL\"/>")
{
    struct SAction {
        const char* x;
        const char* y;
    };
    constexpr SAction kActions[] = {{"-2", "0"}, {"4", "2.5"}, {"-4", "-2.5"}, {"4", "2.5"}, {"-2", "-2.5"}};
    std::string actions;
    for (const SAction& action : kActions) {
        actions += std::string("<Element TYPE=\"Action\"><X>") + action.x + " </X><Y>" + action.y +
                   " </Y><Property TYPE=\"NULL\"/><FFX>0 </FFX></Element>";
    }
    return "<Message TYPE=\"CMsgUSPCombination\"><ElementTreePacker TYPE=\"ElementTreePacker\">"
           "<Combination TYPE=\"Combination\"><Title>\"Seam\"</Title><Property TYPE=\"NULL\"/></Combination>"
           "<Patterns SIZE=\"1 \"><Element TYPE=\"Pattern\"><Title>\"Straight\"</Title>" +
           patternProperty +
           "<Child SIZE=\"1 \"><Element TYPE=\"Segment\"><Title>\"Run\"</Title>"
           "<RefOffX TYPE=\"NULL\"/><RefExtX TYPE=\"NULL\"/><RefExtY TYPE=\"NULL\"/><RefProperty TYPE=\"NULL\"/>"
           "<Property TYPE=\"NULL\"/><Child SIZE=\"" +
           std::to_string(std::size(kActions)) + " \">" + actions +
           "</Child></Element></Child></Element></Patterns><UserProperties SIZE=\"0 \"></UserProperties>"
           "</ElementTreePacker></Message>";
}

// The turns of the shaft in the program's console, in the order the sewing
// controller's thread wrote them: each turn starts with the relative phase.
struct STurn {
    std::size_t absolutePhases{0};
    std::vector<std::string> needleMm;
    std::vector<std::string> feedMm;
};

// The text after `key` up to the next blank.
std::string valueAfter(const std::string& line, const std::string& key)
{
    const std::size_t at = line.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t begin = at + key.size();
    return line.substr(begin, line.find(' ', begin) - begin);
}

std::vector<STurn> turnsIn(const std::vector<std::string>& lines)
{
    std::vector<STurn> turns;
    for (const std::string& line : lines) {
        if (line.find("CSwcClockGenerator::relativeCoordsActiveEnter()") != std::string::npos) {
            turns.emplace_back();
        } else if (turns.empty()) {
            continue;
        } else if (line.find("CSwcClockGenerator::absoluteCoordsActiveEnter()") != std::string::npos) {
            ++turns.back().absolutePhases;
        } else if (line.find("CMsgNPXMoveToPositionMm/Info/Out>") != std::string::npos) {
            turns.back().needleMm.push_back(valueAfter(line, " Mm="));
        } else if (line.find("CMsgFFYSetWorkFeedMm/Info/Out>") != std::string::npos) {
            turns.back().feedMm.push_back(valueAfter(line, " FeedMm="));
        }
    }
    return turns;
}

// The values of the state lines of `className` in `lines`.
std::vector<std::string> statesIn(const std::vector<std::string>& lines, const std::string& className)
{
    std::vector<std::string> states;
    for (const std::string& line : lines) {
        if (line.find(className + "/Info/Out>") != std::string::npos) {
            states.push_back(valueAfter(line, " Value="));
        }
    }
    return states;
}

// Whether `values` take `a` and `b` by turns.
bool alternate(const std::vector<std::string>& values, const std::string& a, const std::string& b)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if ((values[i] != a && values[i] != b) || (i > 0 && values[i] == values[i - 1])) {
            return false;
        }
    }
    return !values.empty();
}

class SwcSewingProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        os::CSettingsStore(m_link.run().settingsFile().string())
            .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels",
                         "SYM=4 SWC=4 CMsgNPXMoveToPositionMm=4 CMsgFFYSetWorkFeedMm=4 CMsgNPXStateChanged=4 "
                         "CMsgFFYWorkFeedStateChanged=4 CMsgUMSMoveToWindow=4 CMsgUMSResult=4");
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
        std::int32_t id = 0;
        std::int32_t value = 0;
        if (std::sscanf(text.c_str(), "4 %d %d", &id, &value) == 2) {
            m_values[id].push_back(value);
        }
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
    // Reads the host's messages until `done` answers true (checked between
    // them) or `limitMs` have passed: the limit only bounds a broken run.
    bool listenUntil(const std::function<bool()>& done, int limitMs = kEventLimitMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            listen(100);
        }
        return true;
    }
    bool speedReached(std::int32_t low) const
    {
        return std::any_of(m_speeds.begin(), m_speeds.end(), [low](std::int32_t speed) { return speed >= low; });
    }
    // The program's lines from the `index`-th on.
    std::vector<std::string> linesSince(std::size_t index)
    {
        std::vector<std::string> all = m_link.run().lines();
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(index, all.size())));
        return all;
    }
    std::size_t lineCount() { return m_link.run().lines().size(); }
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
               element("CCmdPARChangeParameterConfirmed",
                       "<TimeoutMs>5000</TimeoutMs><ParamName>SEW_NEEDLE_STOP_POSITION_IS_UP</ParamName>" +
                           variant("ParamValue", 1, "0")) +
               element("CCmdWait", "<TimeoutMs>300</TimeoutMs>");
    }
    // The slider at its top; the pedal rests before it is pressed.
    std::string pedal(const std::string& position)
    {
        return setItem("StartStopUnitSensor", "1.0") + setItem("FootControlSensor", "0") +
               element("CCmdWait", "<TimeoutMs>600</TimeoutMs>") + setItem("FootControlSensor", position);
    }

    static constexpr std::int32_t kSewingStitches = 475;
    // Far beyond what the events take on a loaded machine.
    static constexpr int kEventLimitMs = 120000;
    static constexpr const char* kSupplyStarted = "CSwcSewingWorkerDualLayerCoords::doForceProcessTrigger() delayed";

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::int32_t> m_speeds;
    std::vector<std::int32_t> m_stitchCounts;
    std::vector<std::string> m_forwarded;
    // Every notification of channel 1 by id, as whole numbers.
    std::map<std::int32_t, std::vector<std::int32_t>> m_values;
};

TEST_F(SwcSewingProgram, anInjectedCombinationIsSewnAtFullSpeed_eachTurnMovesTheNeedleAndTheFeedOnce_theStopEndsThem)
{
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    // The worker starts the supply again once the processor has loaded the combination.
    const std::size_t supplies = countLines(kSupplyStarted);
    ASSERT_TRUE(m_host->sendMessage(6, hostlink::encodeText(injection(combinationMessage())).value_or("")));
    ASSERT_TRUE(listenUntil([this, supplies] { return countLines(kSupplyStarted) > supplies; }));
    const std::size_t start = lineCount();
    ASSERT_EQ(runFile("start.xml", pedal("0.8")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(listenUntil([this] { return speedReached(950); })) << ::testing::PrintToString(m_speeds);
    m_forwarded.clear();
    const std::size_t atSpeed = lineCount();
    // A thread the watchdog finds late (a machine loaded far beyond its cores) stops the shaft for good.
    ASSERT_TRUE(listenUntil([this, start] { return turnsIn(linesSince(start)).size() >= 500; }))
        << countLines("has missed his deadline") << " watchdog lines";
    const std::size_t counted = m_speeds.size();

    // At full speed: one absolute phase, one needle move and one feed in every turn.
    std::vector<STurn> turns = turnsIn(linesSince(atSpeed));
    ASSERT_GE(turns.size(), 3U);
    turns.pop_back();  // the turn still running
    std::vector<std::string> needle;
    std::vector<std::string> feed;
    for (const STurn& turn : turns) {
        EXPECT_EQ(turn.absolutePhases, 1U);
        EXPECT_EQ(turn.needleMm.size(), 1U) << ::testing::PrintToString(turn.needleMm);
        EXPECT_EQ(turn.feedMm.size(), 1U) << ::testing::PrintToString(turn.feedMm);
        needle.insert(needle.end(), turn.needleMm.begin(), turn.needleMm.end());
        feed.insert(feed.end(), turn.feedMm.begin(), turn.feedMm.end());
    }
    EXPECT_TRUE(alternate(needle, "-2.000000e+00", "2.000000e+00")) << ::testing::PrintToString(needle);
    EXPECT_TRUE(alternate(feed, "2.500000e+00", "-2.500000e+00")) << ::testing::PrintToString(feed);
    // The steppers follow: 0.1 mm a needle step, 0.05 mm a feed step. A move
    // that misses its window on a busy machine gives way to the next one, so
    // a state may repeat.
    const std::vector<std::string> lines = linesSince(atSpeed);
    for (const auto& [className, states] :
         {std::pair{"CMsgNPXStateChanged", std::set<std::string>{"-20", "20"}},
          std::pair{"CMsgFFYWorkFeedStateChanged", std::set<std::string>{"50", "-50"}}}) {
        const std::vector<std::string> found = statesIn(lines, className);
        EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), states) << ::testing::PrintToString(found);
    }
    // The host got them too.
    EXPECT_EQ(values(takeForwarded("CMsgNPXStateChanged")), (std::set<std::string>{"-20", "20"}));
    EXPECT_EQ(values(takeForwarded("CMsgFFYWorkFeedStateChanged")), (std::set<std::string>{"50", "-50"}));
    for (const std::string& move : takeForwarded("CMsgNPXMoveToPositionMm")) {
        EXPECT_NE(move.find("<Behavior>0 </Behavior>"), std::string::npos) << move;
    }
    EXPECT_FALSE(takeForwarded("CMsgFFYSetWorkFeedMm").empty());
    for (std::size_t i = 0; i < counted; ++i) {
        EXPECT_LE(m_speeds[i], 1050) << ::testing::PrintToString(m_speeds);
    }

    // The pedal released: the shaft turns on to the needle stop that 39 selects (down) and stops there;
    // nothing moves after it.
    ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
    std::string stopMove;
    std::string stopped;
    ASSERT_TRUE(listenUntil([&] {
        const std::vector<std::string> after = linesSince(start);
        const auto move = std::find_if(after.rbegin(), after.rend(), [](const std::string& line) {
            return line.find("CMsgUMSMoveToWindow/Info/Out>") != std::string::npos;
        });
        if (move == after.rend()) {
            return false;
        }
        stopMove = *move;
        const std::string reached = "Id=" + valueAfter(stopMove, "Out> ") + "   State=0 ";
        const auto result = std::find_if(move.base(), after.end(), [&](const std::string& line) {
            return line.find("CMsgUMSResult/Info/Out>") != std::string::npos && line.find(reached) != std::string::npos;
        });
        stopped = result == after.end() ? std::string() : *result;
        return !stopped.empty();
    }));
    EXPECT_NE(stopMove.find("WindowName=\"USC_NeedleStopBottom\""), std::string::npos) << stopMove;
    ASSERT_EQ(runFile("rest.xml", element("CCmdWait", "<TimeoutMs>1000</TimeoutMs>")), "onCmdExecuterSuccessful");
    const std::vector<std::string> sewn = linesSince(start);
    for (auto line = std::find(sewn.begin(), sewn.end(), stopped); line != sewn.end(); ++line) {
        EXPECT_EQ(line->find("CMsgNPXMoveToPositionMm/Info/Out>"), std::string::npos) << *line;
        EXPECT_EQ(line->find("CMsgFFYSetWorkFeedMm/Info/Out>"), std::string::npos) << *line;
    }
    // The machine counted the stitches, and no pool ran empty and no queue was full.
    const std::size_t sewnTurns = turnsIn(sewn).size();
    listenUntil([this, sewnTurns] {
        return !m_stitchCounts.empty() && m_stitchCounts.back() >= static_cast<std::int32_t>(sewnTurns) - 1;
    });
    ASSERT_FALSE(m_stitchCounts.empty());
    EXPECT_TRUE(std::is_sorted(m_stitchCounts.begin(), m_stitchCounts.end()))
        << ::testing::PrintToString(m_stitchCounts);
    EXPECT_GE(m_stitchCounts.back(), static_cast<std::int32_t>(sewnTurns) - 1);
    for (const std::string& line : m_link.run().lines()) {
        for (const char* bad : {"MemoryPool", "Memory Pool", "queue is full", "Queue is full", "is FULL"}) {
            EXPECT_EQ(line.find(bad), std::string::npos) << line;
        }
    }
}

// A pattern property of one long parameter.
std::string longProperty(std::int32_t id, std::int32_t min, std::int32_t value, std::int32_t max)
{
    const auto variantOf = [](const char* name, std::int32_t number) {
        return std::string("<") + name + " TYPE=\"VARIANT\"><VARIANT_TYPE>2 </VARIANT_TYPE><VARIANT_VALUE>" +
               std::to_string(number) + " </VARIANT_VALUE></" + name + ">";
    };
    return "<Property TYPE=\"ParameterSet\"><Content SIZE=\"1 \"><Element TYPE=\"Parameter\"><PARAM_ID>" +
           std::to_string(id) + " </PARAM_ID>" + variantOf("MIN_VALUE", min) + variantOf("VALUE", value) +
           variantOf("MAX_VALUE", max) + "</Element></Content></Property>";
}

TEST_F(SwcSewingProgram, whileSewingTheHostSeesTheActionIndexAndTheRepetitions_aRepeatCountRequestComesBack)
{
    constexpr std::int32_t kActionIndex = 71;
    constexpr std::int32_t kRepetition = 250;
    constexpr std::int32_t kPatternRepeatCount = 23;
    for (std::int32_t id : {kActionIndex, kRepetition, kPatternRepeatCount}) {
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
    }
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    // Sewing starts once the processor has loaded the combination (on a busy machine that takes a while).
    const std::size_t supplies = countLines(kSupplyStarted);
    ASSERT_TRUE(m_host->sendMessage(
        6,
        hostlink::encodeText(injection(combinationMessage(longProperty(kPatternRepeatCount, 1, 1, 20)))).value_or("")));
    ASSERT_TRUE(listenUntil([this, supplies] { return countLines(kSupplyStarted) > supplies; }));
    ASSERT_EQ(runFile("start.xml", pedal("0.8")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(listenUntil([this] { return speedReached(100); })) << ::testing::PrintToString(m_speeds);
    m_values.erase(kActionIndex);
    m_values.erase(kRepetition);
    // Sewn until the host saw an action index and one more repetition. The
    // queue publishes the newest value of each id once a notification period
    // and only when it changed; the supply fetches its commands ahead, so on
    // a slow machine the host may see the same index at every period.
    const std::vector<std::int32_t>& actions = m_values[kActionIndex];
    const std::vector<std::int32_t>& repetitions = m_values[kRepetition];
    const auto enough = [&] {
        return !actions.empty() && repetitions.size() >= 2 && repetitions.back() > repetitions.front();
    };
    ASSERT_TRUE(listenUntil(enough)) << ::testing::PrintToString(actions) << ::testing::PrintToString(repetitions);
    ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
    listen(1000);

    // The five actions' indices, a return to 0 in the same segment shown as the last index (4).
    for (std::int32_t index : actions) {
        EXPECT_TRUE(index >= 0 && index <= 4) << index;
    }
    // The repetitions of the one segment only count up while it is sewn.
    ASSERT_GE(repetitions.size(), 2U) << ::testing::PrintToString(repetitions);
    EXPECT_TRUE(std::is_sorted(repetitions.begin(), repetitions.end())) << ::testing::PrintToString(repetitions);
    EXPECT_GT(repetitions.back(), repetitions.front()) << ::testing::PrintToString(repetitions);

    // A change request of the pattern's repeat count is written into the combination and published back.
    m_values.erase(kPatternRepeatCount);
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kPatternRepeatCount, 5})));
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(5000);
    while (std::chrono::steady_clock::now() < end &&
           std::find(m_values[kPatternRepeatCount].begin(), m_values[kPatternRepeatCount].end(), 5) ==
               m_values[kPatternRepeatCount].end()) {
        listen(100);
    }
    EXPECT_NE(std::find(m_values[kPatternRepeatCount].begin(), m_values[kPatternRepeatCount].end(), 5),
              m_values[kPatternRepeatCount].end())
        << ::testing::PrintToString(m_values[kPatternRepeatCount]);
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
