// The running program holds a requested scale to the pattern's limits: a host that asks for more than the pattern allows is answered with the limit.
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

constexpr std::int32_t kScaleX = 215;  // SEW_SCALE_X
constexpr int kFloat = 3;

class SwcScaleProgram : public SwcSewingProgramTest {
protected:
    std::vector<std::int32_t> notifiedIds() const override { return {kScaleX}; }
    std::vector<std::string> subscriptions() const override { return {}; }

    std::string requestScale(const std::string& value)
    {
        return runFile("scale.xml", element("CCmdPARChangeParameter", "<ParamName>SEW_SCALE_X</ParamName>" +
                                                                          variant("ParamValue", kFloat, value)));
    }
};

// The segment's scale link holds the scale as a share of the machine's
// range: its limits are 0 and 1, whatever the pattern's property says.
TEST_F(SwcScaleProgram, aScaleBeyondTheLinksLimitIsRefused_oneWithinIsTakenAsAsked)
{
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    ASSERT_TRUE(loadCombination(seamMessage(zigzag(), parameterProperty({{kScaleX, kFloat, "0.5", "1.0", "2.0"}}))));
    // The combination publishes its scale once it is loaded.
    ASSERT_TRUE(listenUntil([this] { return !lastValue(kScaleX).empty(); }, 20000));

    ASSERT_EQ(requestScale("0.75"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(listenUntil([this] { return lastValue(kScaleX) == "0.750000"; }, 20000))
        << ::testing::PrintToString(m_texts[kScaleX]);

    // Beyond the limit the request is refused before the owner sees it, and the scale stays.
    ASSERT_EQ(requestScale("2.5"), "onCmdExecuterFailed");
    EXPECT_EQ(lastValue(kScaleX), "0.750000");
}

}  // namespace
}  // namespace hostlinkbb
