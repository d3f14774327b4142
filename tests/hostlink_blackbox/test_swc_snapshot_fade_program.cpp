// The running machine shows what it is going to sew and stops where the pattern asks: a host subscribed to the
// stitch snapshot gets one snapshot of a loaded combination and its overall sizes; a pattern that ends with a
// break slows the shaft to the fading speed near its end and stops it at the window of that break, the pedal
// still held.
#include "SwcSewingProgramTest.h"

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

using namespace sewing;

// `SEW_BREAK_AT_END` (98) of the pattern: 3 stops with the needle down.
const std::string kBreakAtBottom = parameterProperty({{98, 2, "0", "3", "3"}});

// The host gets no notifications or forwarded moves unless a test asks.
class SwcSnapshotFadeProgram : public SwcSewingProgramTest {
protected:
    std::string traceLevels() const override { return "SYM=4 SWC=4 CMsgUMSMoveToWindow=4"; }
    std::vector<std::int32_t> notifiedIds() const override { return {}; }
    std::vector<std::string> subscriptions() const override { return {}; }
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
    ASSERT_TRUE(inject(seamMessage()));
    // The snapshot goes out with the controller's next notification after the load.
    ASSERT_TRUE(listenUntil([this] {
        return forwardedOf("CMsgSWCStitchSnapShot") >= 1 && lastValue(kPatternWidth) == "4.000000" &&
               lastValue(kCombinationWidth) == "4.000000";
    })) << ::testing::PrintToString(m_texts)
        << forwardedOf("CMsgSWCStitchSnapShot");
    // Nothing else changed, so no second snapshot follows: the program's next
    // answer (a script's) comes after anything the load sent.
    ASSERT_EQ(runFile("rest.xml", element("CCmdWait", "<TimeoutMs>300</TimeoutMs>")), "onCmdExecuterSuccessful");
    EXPECT_EQ(forwardedOf("CMsgSWCStitchSnapShot"), 1U);
    EXPECT_EQ(lastValue(kCombinationLength), "2.500000") << ::testing::PrintToString(m_texts[kCombinationLength]);
}

// Near the break at the end of the pattern the shaft slows down to the
// control's fading speed (60 rpm, "USC_UpperShaftControl") and stops in the
// window of that break (needle down), though the pedal stays pressed.
TEST_F(SwcSnapshotFadeProgram, aBreakAtThePatternsEnd_fadesTheShaftAndStopsItAtTheNeedleBottom)
{
    constexpr std::int32_t kFadingSpeed = 60;
    ASSERT_TRUE(subscribe("CMsgUMSMoveToWindow"));
    ASSERT_EQ(
        runFile("foot.xml", broadcast("VXK_PRESSER_FOOT_IS_UP", 1, "0") + broadcast("VXK_PRESSER_FOOT_NAME", 4, "1A") +
                                element("CCmdWait", "<TimeoutMs>300</TimeoutMs>")),
        "onCmdExecuterSuccessful");
    // A longer seam, so that the shaft gets up to speed before the fading starts.
    std::vector<SStep> actions = {{"-2", "0"}};
    for (int i = 0; i < 6; ++i) {
        actions.emplace_back("4", "2.5");
        actions.emplace_back("-4", "2.5");
    }
    ASSERT_TRUE(loadCombination(seamMessage(actions, kBreakAtBottom)));
    m_forwarded.clear();
    ASSERT_EQ(runFile("start.xml", setItem("StartStopUnitSensor", "1.0") + setItem("FootControlSensor", "0") +
                                       element("CCmdWait", "<TimeoutMs>600</TimeoutMs>") +
                                       setItem("FootControlSensor", "0.8")),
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
    ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb
