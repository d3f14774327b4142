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
        return runFile("scale.xml", element("CCmdPARChangeParameter",
                                            "<ParamName>SEW_SCALE_X</ParamName>" + variant("ParamValue", kFloat, value)));
    }
};

TEST_F(SwcScaleProgram, aScaleBeyondThePatternsLimitIsAnsweredWithTheLimit_oneWithinIsTakenAsAsked)
{
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    ASSERT_TRUE(loadCombination(seamMessage(zigzag(), parameterProperty({{kScaleX, kFloat, "0.5", "1.0", "2.0"}}))));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kScaleX) == "1.000000"; })) << lastValue(kScaleX);

    ASSERT_EQ(requestScale("2.5"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(listenUntil([this] { return lastValue(kScaleX) == "2.000000"; })) << lastValue(kScaleX);

    ASSERT_EQ(requestScale("1.5"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(listenUntil([this] { return lastValue(kScaleX) == "1.500000"; })) << lastValue(kScaleX);
}

}  // namespace
}  // namespace hostlinkbb
