// The running machine steps back through what it sewed: while a pattern that carries `SEW_BACK_STEPPING` is sewn,
// a host's change request of it to true switches the command supply to back-stepping (`SEW_BACK_STEPPING_MODE` 1)
// and the feed runs backwards; false restores the stitches stepped back over (mode 2) and then sews on (mode 0).
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

constexpr std::int32_t kBackStepping = 319;
constexpr std::int32_t kBackSteppingMode = 347;

// The feed of each stitch the sewing controller sent to the fabric feed in
// `lines`, in millimetres (the feed's own message only follows a change).
std::vector<double> feedsIn(const std::vector<std::string>& lines)
{
    static const std::string kFeedMove = "CSwcAxisFabricFeedY::doMove( ";
    std::vector<double> feeds;
    for (const std::string& line : lines) {
        if (const std::size_t at = line.find(kFeedMove); at != std::string::npos) {
            feeds.push_back(std::stod(line.substr(at + kFeedMove.size())));
        }
    }
    return feeds;
}

class SwcBackSteppingProgram : public SwcSewingProgramTest {
protected:
    std::string traceLevels() const override { return "SYM=4 SWC=4"; }
    std::vector<std::int32_t> notifiedIds() const override { return {kSpeed, kBackSteppingMode}; }
    std::vector<std::string> subscriptions() const override { return {}; }

    bool modeSeen(std::int32_t mode)
    {
        const std::vector<std::int32_t>& modes = m_values[kBackSteppingMode];
        return std::find(modes.begin(), modes.end(), mode) != modes.end();
    }
    std::size_t feedsSince(std::size_t index) { return feedsIn(linesSince(index)).size(); }
};

TEST_F(SwcBackSteppingProgram, aChangeRequestTrueStepsBackWithNegativeFeeds_falseRestoresThenSewsOn)
{
    // The needle swings between -2 and 2 mm while every stitch feeds 2 mm forward.
    const std::vector<SStep> forward = {{"-2", "0"}, {"4", "2"}, {"-4", "2"}, {"4", "2"}, {"-2", "2"}};
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    ASSERT_TRUE(loadCombination(seamMessage(forward, parameterProperty({{kBackStepping, 1, "0", "0", "1"}}))));
    const std::size_t start = lineCount();
    ASSERT_EQ(runFile("start.xml", pedal("0.8")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(listenUntil([this, start] { return feedsSince(start) >= 10; }));
    for (const double feed : feedsIn(linesSince(start))) {
        EXPECT_GE(feed, 0.0);
    }

    m_values.erase(kBackSteppingMode);
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kBackStepping, 1})));
    ASSERT_TRUE(listenUntil([this] { return modeSeen(1); })) << ::testing::PrintToString(m_values[kBackSteppingMode]);
    const std::size_t back = lineCount();
    ASSERT_TRUE(listenUntil([this, back] {
        const std::vector<double> feeds = feedsIn(linesSince(back));
        return std::count_if(feeds.begin(), feeds.end(), [](double feed) { return feed < 0.0; }) >= 3;
    })) << ::testing::PrintToString(feedsIn(linesSince(back)));

    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kBackStepping, 0})));
    ASSERT_TRUE(listenUntil([this] { return modeSeen(2); })) << ::testing::PrintToString(m_values[kBackSteppingMode]);
    ASSERT_TRUE(listenUntil([this] { return m_values[kBackSteppingMode].back() == 0; }))
        << ::testing::PrintToString(m_values[kBackSteppingMode]);
    const std::vector<std::int32_t>& modes = m_values[kBackSteppingMode];
    EXPECT_LT(std::find(modes.begin(), modes.end(), 1), std::find(modes.begin(), modes.end(), 2))
        << ::testing::PrintToString(modes);
    ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb
