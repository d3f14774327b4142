// The pattern's speed limit holds the running machine back: a pattern whose `SEW_MAX_SPEED` is 300 keeps the shaft at
// about 300 even when the speed request asks for more.
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace hostlinkbb::sewing {
namespace {

constexpr std::int32_t kMaxSpeed = 1;  // SEW_MAX_SPEED

// The manual speed sensor's request: state 0 stops, 1 starts at `value` percent.
std::string speedRequest(int state, int value)
{
    return element("CCmdMsg", "<Message TYPE=\"CMsgMSSSet\"><State>" + std::to_string(state) + "</State><Value>" +
                                  std::to_string(value) + "</Value></Message>");
}

class SwcSpeedLimitProgram : public SwcSewingProgramTest {};

TEST_F(SwcSpeedLimitProgram, aPatternsSpeedLimitRestrictsTheShaft_aHalfSpeedRequestStaysBelowIt)
{
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    ASSERT_TRUE(loadCombination(seamMessage(zigzag(), longProperty(kMaxSpeed, 0, 300, 1200))));
    // Half speed gives about 500 without the limit.
    ASSERT_EQ(runFile("start.xml", setItem("FootControlSensor", "0.5") + speedRequest(0, 0) + speedRequest(1, 50)),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(listenUntil([this] { return speedReached(250); })) << ::testing::PrintToString(m_speeds);
    listen(3000);
    ASSERT_EQ(runFile("stop.xml", speedRequest(0, 0)), "onCmdExecuterSuccessful");
    EXPECT_LE(*std::max_element(m_speeds.begin(), m_speeds.end()), 306) << ::testing::PrintToString(m_speeds);
}

}  // namespace
}  // namespace hostlinkbb::sewing
