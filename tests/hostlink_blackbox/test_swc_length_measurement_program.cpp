// A buttonhole of measured length on the running program: sewing a pattern that records its length with the sensor
// foot switches the length measurement on, the sensor's counts come back to the host as the measured length, and
// manual length switches the measurement off again.
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

constexpr std::int32_t kLengthControlMode = 82;    // SEW_LENGTH_CONTROL_MODE
constexpr std::int32_t kLmsCurrentLength = 118;    // SEW_LMS_CURRENT_LENGTH
constexpr std::int32_t kLmsIsActive = 122;         // SEW_LMS_IS_ACTIVE
constexpr std::int32_t kFootRecommendation = 217;  // VXK_PRESSER_FOOT_RECOMMENDATION
constexpr std::int32_t kManual = 4;
constexpr std::int32_t kMeasuring = 5;

// A buttonhole measured with the sensor foot "LMS1": its length is recorded into the pattern.
std::string buttonholeProperty()
{
    return parameterProperty({{kLengthControlMode, 2, "0", std::to_string(kMeasuring), "7"},
                              {kLmsIsActive, 1, "0", "0", "1"},
                              {kFootRecommendation, 4, "\"LMS1\"", "\"LMS1\"", "\"LMS1\""},
                              {kLmsCurrentLength, 3, "0", "0", "1000"}});
}

class SwcLengthMeasurementProgram : public SwcSewingProgramTest {
protected:
    std::vector<std::int32_t> notifiedIds() const override
    {
        return {kSpeed, kSewingStitches, kLmsCurrentLength, kLengthControlMode};
    }
    std::vector<std::string> subscriptions() const override { return {"CMsgLMSActivate"}; }

    // Whether the host got a `CMsgLMSActivate` switching the measurement to `on`.
    bool activated(bool on)
    {
        for (const std::string& text : m_forwarded) {
            if (text.find("CMsgLMSActivate") != std::string::npos &&
                text.find(std::string("<LenghtMeasurementSystemIsActive>") + (on ? "1" : "0")) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    bool lengthMeasured()
    {
        const std::vector<std::string>& lengths = m_texts[kLmsCurrentLength];
        return std::any_of(lengths.begin(), lengths.end(), [](const std::string& text) {
            return !text.empty() && std::stod(text.substr(0, text.find(' '))) > 0.0;
        });
    }
};

TEST_F(SwcLengthMeasurementProgram, sewingTheButtonholeSwitchesTheSensorOn_itsCountsAreMeasured_manualSwitchesItOff)
{
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    ASSERT_TRUE(loadCombination(seamMessage(zigzag(), buttonholeProperty())));
    ASSERT_EQ(runFile("start.xml", pedal("0.8")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(listenUntil([this] { return activated(true); })) << ::testing::PrintToString(m_forwarded);

    // The sensor's counts, as its component reports them.
    m_texts.erase(kLmsCurrentLength);
    const auto measured = [this] {
        return inject("<Message TYPE=\"CMsgLMSValueChanged\"><Delta>30 </Delta></Message>") &&
               listenUntil([this] { return lengthMeasured(); }, 2000);
    };
    bool seen = false;
    for (int i = 0; i < 10 && !seen; ++i) {
        seen = measured();
    }
    EXPECT_TRUE(seen) << ::testing::PrintToString(m_texts[kLmsCurrentLength]);

    // Manual length: the sensor goes off.
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kLengthControlMode, kManual})));
    EXPECT_TRUE(listenUntil([this] { return activated(false); })) << ::testing::PrintToString(m_forwarded);
    ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb
