// The touch calibration in the running program: run mode UICalibration shows the three crosses one after the other as the host taps them, refuses a tap too far off, records the calibration, and ends in the machine's initial mode with its screen.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr int kWaitMs = 10000;
constexpr int kSettleMs = 1500;

class TouchCalibrationProgram : public HostLinkProgramTest {
protected:
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        return HostLinkProgramTest::startAndConnect({1, 5, 6, 85});
    }
    // Waits for the notice "4 <id> <value>" on channel 1 (a 16-bit little-endian length and the text).
    static bool awaitNotice(hostlink::CHostLinkClient& host, const std::string& notice)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> received = host.receiveMessageOn(1, kWaitMs);
            if (!received.has_value()) {
                return false;
            }
            if (received->size() >= 2 && received->substr(2) == notice) {
                return true;
            }
        }
        return false;
    }
    // The messages of channel 5 until the channel is quiet.
    static std::vector<std::string> takeOn5(hostlink::CHostLinkClient& host)
    {
        std::vector<std::string> messages;
        while (const std::optional<std::string> received = host.receiveMessageOn(5, kSettleMs)) {
            messages.push_back(*received);
        }
        return messages;
    }
    static int count(const std::vector<std::string>& messages, const std::string& className)
    {
        int found = 0;
        for (const std::string& message : messages) {
            found += message.find(className) != std::string::npos ? 1 : 0;
        }
        return found;
    }
};

TEST_F(TouchCalibrationProgram,
       uiCalibration_crossesFollowTheTaps_aTapFarOffIsRefused_theResultIsRecorded_andTheInitialModeFollows)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // The forwarded messages wait while the test reads the other channels.
    host->keepMessagesOf(1);
    host->keepMessagesOf(5);
    ASSERT_TRUE(subscribe(*host, "CMsgPARSaveParameterSettings"));
    ASSERT_TRUE(subscribe(*host, "CMsgMACSystemModeChanged"));
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, 273})));
    ASSERT_TRUE(inject(*host, "CMsgMACChangeSystemMode", "<RunMode>5 </RunMode><SubMode>0 </SubMode>"));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "touch_calibration_point1.png"));
    ASSERT_TRUE(screen.tap(40, 40));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "touch_calibration_point2.png"));
    // 30 pixels off: the cross stays, and the next good tap is taken.
    ASSERT_TRUE(screen.tap(439 - 30, 135));
    ASSERT_TRUE(CHostLinkRun::checkLink(*host));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "touch_calibration_point2.png"));
    ASSERT_TRUE(screen.tap(439, 135));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "touch_calibration_point3.png"));
    ASSERT_TRUE(screen.tap(239, 231));
    EXPECT_TRUE(awaitNotice(*host, "4 273 1"));
    // The machine leaves the calibration for the mode it starts in (Sewing here), whose screen follows.
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    const std::vector<std::string> forwarded = takeOn5(*host);
    EXPECT_EQ(count(forwarded, "CMsgPARSaveParameterSettings"), 1);
    std::vector<std::string> modes;
    for (const std::string& message : forwarded) {
        if (message.find("CMsgMACSystemModeChanged") != std::string::npos) {
            modes.push_back(message);
        }
    }
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_NE(modes[0].find("<RunMode>5"), std::string::npos) << modes[0];
    EXPECT_NE(modes[1].find("<RunMode>0"), std::string::npos) << modes[1];
}

}  // namespace
}  // namespace hostlinkbb
