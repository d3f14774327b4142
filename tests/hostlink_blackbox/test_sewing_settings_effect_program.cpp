// The sewing settings a user sets on the setup screens act on the simulated machine as it sews the shipped start pattern: the tension offset moves the thread tension of the next stitches, the speed limit holds the shaft back.
#include "MachineScreen.h"
#include "SetupSewingSettings.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb::sewing {
namespace {

using namespace setupsewing;

constexpr std::int32_t kThreadTension = 300;  // VXK_THREAD_TENSION, what the tension stepper is asked for
constexpr std::int32_t kTensionOffset = 15;   // SEW_THREAD_TENSION_OFFSET
constexpr std::int32_t kSpeedLimit = 307;     // SEW_SPEED_LIMIT
// The speed the drive measures (the shaft's turns counted every 800 ms) may
// read a little above the speed asked for: by up to 2 %, as a timer that
// fires late on a busy computer counts the turns of a longer time.
constexpr double kReadingTolerance = 0.02;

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

class SewingSettingsEffectProgram : public SwcSewingProgramTest {
protected:
    std::vector<std::int32_t> notifiedIds() const override
    {
        return {kSpeed, kThreadTension, kTensionOffset, kSpeedLimit};
    }
    std::vector<std::string> subscriptions() const override { return {}; }

    void SetUp() override
    {
        SwcSewingProgramTest::SetUp();
        ASSERT_TRUE(awaitChannels(*m_host, {85}));
        // Notices that come while the screen is awaited wait for the test.
        m_host->keepMessagesOf(1);
        m_screen = std::make_unique<CMachineScreen>(*m_host);
        ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    }

    // The notices of channel 1 taken in (as the fixture keeps them) until
    // none came for `quietMs`.
    void drainNotices(int quietMs = 500)
    {
        while (const std::optional<std::string> received = m_host->receiveMessageOn(1, quietMs)) {
            keep(hostlink::SMessage{1, *received});
        }
    }
    // The last value of `id` the host was told, as a number.
    double last(std::int32_t id)
    {
        drainNotices();
        const std::string text = lastValue(id);
        return text.empty() ? -1.0 : std::stod(text);
    }
    // Sews the start pattern with the pedal at `position` until the shaft
    // ran at `speed` or more for a while, then stops.
    void sew(const std::string& position, std::int32_t speed)
    {
        m_speeds.clear();
        // The pedal starts the safety circuit's clock, without which the
        // drive refuses to move.
        ASSERT_EQ(runFile("start.xml", setItem("StartStopUnitSensor", "1.0") + setItem("FootControlSensor", position) +
                                           testsupport::checkClock(10000)),
                  "onCmdExecuterSuccessful");
        ASSERT_TRUE(listenUntil([&] { return speedReached(speed); })) << ::testing::PrintToString(m_speeds);
        listen(1500);
        ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
        listenUntil([&] { return !m_speeds.empty() && m_speeds.back() == 0; }, 20000);
    }
    // The sewing-settings page behind `entry` shown, from the sewing window.
    void openSetupPage(const SPoint& entry, const std::string& reference)
    {
        ASSERT_TRUE(showSewingSettings(
            *m_screen, [&] { return changeMode(*m_host, 3, 1); },
            [&](const std::string& subMode) { return settle(*m_host, "Setup", subMode); }));
        ASSERT_TRUE(openPage(*m_screen, {entry}, reference));
    }
    // Back to sewing, where the hidden setup window has saved the settings.
    // The mode is told before its components have all started (the sewing
    // controller may start seconds later, after the settings are stored, and
    // a pedal before it is refused), and no message tells when they have: the
    // test waits until channel 5 stays quiet for a reply's time.
    void backToSewing()
    {
        ASSERT_TRUE(changeMode(*m_host, 0, 0));
        ASSERT_TRUE(m_screen->waitForLeaving(VXK_PROGRAM_REF_DIR, "setup_sewing_menu.png"));
        ASSERT_TRUE(settle(*m_host, "Sewing", ""));
        while (m_host->receiveMessageOn(5, kReplyLimitMs).has_value()) {
        }
    }
    static bool changeMode(hostlink::CHostLinkClient& host, int runMode, int subMode)
    {
        return HostLinkProgramTest::inject(
            host, "CMsgMACChangeSystemMode",
            "<RunMode>" + std::to_string(runMode) + " </RunMode><SubMode>" + std::to_string(subMode) + " </SubMode>");
    }

    std::unique_ptr<CMachineScreen> m_screen;
};

// The shipped start pattern carries its thread tension; each seam starts
// with the stepper asked for it plus the offset. Four taps on the offset
// page's plus (4 x 0.025) raise the tension the next seam asks for.
TEST_F(SewingSettingsEffectProgram, theTensionOffsetSetOnItsPage_raisesTheThreadTensionOfTheNextStitches)
{
    sew("0.8", 100);
    const double before = last(kThreadTension);
    ASSERT_GE(before, 0.0) << "no thread tension while sewing";

    ASSERT_NO_FATAL_FAILURE(openSetupPage(kTensionEntry, "setup_sewing_tension.png"));
    // Each tap is answered by the owner before the next: a tap while the
    // page still takes the last one's answer would be lost.
    for (int tap = 1; tap <= 4; ++tap) {
        ASSERT_TRUE(m_screen->tap(kDialPlus.x, kDialPlus.y));
        ASSERT_TRUE(listenUntil([&] { return std::abs(last(kTensionOffset) - 0.025 * tap) < 1e-4; }, 20000))
            << "tap " << tap << ": " << lastValue(kTensionOffset);
    }
    ASSERT_NO_FATAL_FAILURE(backToSewing());

    sew("0.8", 100);
    const double after = last(kThreadTension);
    EXPECT_NEAR(after, before + 0.1, 0.02) << "before " << before << ", after " << after;
}

// A speed limit chosen on the speed page's strip: a full pedal asks the
// shaft for that speed and no more.
TEST_F(SewingSettingsEffectProgram, theSpeedLimitSetOnItsPage_holdsTheShaftAtThatSpeed)
{
    ASSERT_NO_FATAL_FAILURE(openSetupPage(kSpeedEntry, "setup_sewing_speed.png"));
    // A third along the strip: a third of the way from the least to the most.
    ASSERT_TRUE(m_screen->tap(kSpeedStripLeft + kSpeedStripWidth / 3, kSpeedStripY));
    ASSERT_TRUE(listenUntil([&] { return last(kSpeedLimit) > 0 && last(kSpeedLimit) < 700; }, 20000))
        << lastValue(kSpeedLimit);
    const auto limit = static_cast<std::int32_t>(last(kSpeedLimit));
    ASSERT_NO_FATAL_FAILURE(backToSewing());

    const std::size_t start = lineCount();
    sew("1.0", limit - 50);
    const std::vector<std::int32_t> requested = requestedSpeeds(linesSince(start));
    ASSERT_FALSE(requested.empty());
    EXPECT_EQ(*std::max_element(requested.begin(), requested.end()), limit) << ::testing::PrintToString(requested);
    EXPECT_LE(*std::max_element(m_speeds.begin(), m_speeds.end()), limit * (1.0 + kReadingTolerance))
        << ::testing::PrintToString(m_speeds);
}

}  // namespace
}  // namespace hostlinkbb::sewing
