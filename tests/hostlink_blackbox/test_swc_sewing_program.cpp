// The simulated machine sews a combination a host injected: with the presser foot lowered and a foot named, the foot control runs the shaft at full speed, each turn moves the needle and the feed by the stitch, the stop ends them at the preselected needle stop; without a combination the shaft stays still.
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

// The turns of the shaft in the program's console, in the order the sewing
// controller's thread wrote them: each turn starts with the relative phase.
struct STurn {
    std::size_t absolutePhases{0};
    std::vector<std::string> needleMm;
    std::vector<std::string> feedMm;
};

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

// The step positions the forwarded state messages carry.
std::set<std::string> values(const std::vector<std::string>& states)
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

class SwcSewingProgram : public SwcSewingProgramTest {
protected:
    std::size_t phaseLines() { return countLines("CSwcClockGenerator::relativeCoordsActiveEnter()"); }
};

TEST_F(SwcSewingProgram, anInjectedCombinationIsSewnAtFullSpeed_eachTurnMovesTheNeedleAndTheFeedOnce_theStopEndsThem)
{
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    // The worker starts the supply again once the processor has loaded the combination.
    const std::size_t supplies = countLines(kSupplyStarted);
    ASSERT_TRUE(m_host->sendMessage(6, hostlink::encodeText(injection(seamMessage())).value_or("")));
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

// Whether `values`, repeated values taken as one, hold `run` one after the other.
bool holdsInTurn(const std::vector<std::int32_t>& values, const std::vector<std::int32_t>& run)
{
    std::vector<std::int32_t> changes;
    std::unique_copy(values.begin(), values.end(), std::back_inserter(changes));
    return std::search(changes.begin(), changes.end(), run.begin(), run.end()) != changes.end();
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
    // Sewing starts once the processor has loaded the combination (on a busy machine that takes a while). The
    // pattern is sewn 20 times, then the machine stops at its end.
    const std::size_t supplies = countLines(kSupplyStarted);
    ASSERT_TRUE(m_host->sendMessage(
        6, hostlink::encodeText(injection(seamMessage(zigzag(), longProperty(kPatternRepeatCount, 1, 20, 20))))
               .value_or("")));
    ASSERT_TRUE(listenUntil([this, supplies] { return countLines(kSupplyStarted) > supplies; }));
    // The queue publishes the newest value of each id once a notification period (333 ms). With the slider
    // near its bottom the shaft turns at about 100 rpm, so every stitch lasts longer than a period and the
    // host sees each action's index; at full speed it would see only some of them.
    ASSERT_EQ(runFile("start.xml", setItem("StartStopUnitSensor", "0.1") + setItem("FootControlSensor", "0") +
                                       element("CCmdWait", "<TimeoutMs>600</TimeoutMs>") +
                                       setItem("FootControlSensor", "0.8")),
              "onCmdExecuterSuccessful");
    // Sewn until the host saw the indices step through one turn of the actions and a repetition counted
    // after it. A return to 0 in the same segment is published as the last index (4).
    const std::vector<std::int32_t>& actions = m_values[kActionIndex];
    const std::vector<std::int32_t>& repetitions = m_values[kRepetition];
    const auto enough = [&] {
        return holdsInTurn(actions, {1, 2, 3, 4, 1}) && !repetitions.empty() && repetitions.back() >= 2;
    };
    ASSERT_TRUE(listenUntil(enough)) << ::testing::PrintToString(actions) << ::testing::PrintToString(repetitions);
    ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
    listen(1000);

    for (std::int32_t index : actions) {
        EXPECT_TRUE(index >= 0 && index <= 4) << ::testing::PrintToString(actions);
    }
    // The repetitions of the one segment count up one by one while it is sewn.
    EXPECT_TRUE(holdsInTurn(repetitions, {1, 2})) << ::testing::PrintToString(repetitions);
    EXPECT_TRUE(std::is_sorted(repetitions.begin(), repetitions.end())) << ::testing::PrintToString(repetitions);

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

// The sewing screen loads the first practical pattern at the start; without
// its file the screen has nothing to load and the sewing controller stays
// without a combination.
class SwcSewingProgramWithoutPattern : public SwcSewingProgram {
protected:
    void prepareSandbox() override { std::filesystem::remove(m_link.run().dataDirectory() / "Practical1.xml"); }
    bool waitsForStartLoad() const override { return false; }
};

TEST_F(SwcSewingProgramWithoutPattern, withoutACombinationTheShaftStaysStill)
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
