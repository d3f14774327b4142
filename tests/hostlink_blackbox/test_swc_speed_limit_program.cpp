// The pattern's speed limit holds the running machine back: with a pattern whose `SEW_MAX_SPEED` is 300, a fast pedal
// start (which asks the shaft for far more without the limit) asks for 300 at most, and the host never hears of a
// shaft faster than that. The pedal is the only start source: it starts sewing itself once the safety clock runs, so
// a start/stop key pressed after it would stop the seam it began.
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace hostlinkbb::sewing {
namespace {

using testsupport::checkClock;

constexpr std::int32_t kMaxSpeed = 1;  // SEW_MAX_SPEED
constexpr std::int32_t kLimit = 300;
// The host's speed readings may overshoot the requested speed a little.
constexpr std::int32_t kReadingTolerance = 6;

// The speeds the upper-shaft control asked its moves for, in order.
std::vector<std::int32_t> requestedSpeeds(const std::vector<std::string>& lines)
{
    std::vector<std::int32_t> speeds;
    for (const std::string& line : lines) {
        if (line.find("CMsgUMSMoveToWindow/Info/Out>") != std::string::npos) {
            const std::string speed = valueAfter(line, "Speed=");
            if (!speed.empty()) {
                speeds.push_back(std::stoi(speed));
            }
        }
    }
    return speeds;
}

class SwcSpeedLimitProgram : public SwcSewingProgramTest {};

TEST_F(SwcSpeedLimitProgram, aPatternsSpeedLimitRestrictsTheShaft_aFastPedalStartAsksForTheLimit)
{
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    ASSERT_TRUE(loadCombination(seamMessage(zigzag(), longProperty(kMaxSpeed, 0, kLimit, 1200))));
    const std::size_t start = lineCount();
    ASSERT_EQ(runFile("start.xml",
                      setItem("StartStopUnitSensor", "1.0") + setItem("FootControlSensor", "0.8") + checkClock(10000)),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(listenUntil([this] { return speedReached(50); })) << ::testing::PrintToString(m_speeds);
    listen(2000);
    ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");

    const std::vector<std::int32_t> requested = requestedSpeeds(linesSince(start));
    ASSERT_FALSE(requested.empty());
    EXPECT_EQ(*std::max_element(requested.begin(), requested.end()), kLimit) << ::testing::PrintToString(requested);
    EXPECT_LE(*std::max_element(m_speeds.begin(), m_speeds.end()), kLimit + kReadingTolerance)
        << ::testing::PrintToString(m_speeds);
}

}  // namespace
}  // namespace hostlinkbb::sewing
