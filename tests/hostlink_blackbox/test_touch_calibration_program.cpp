// The touch calibration in the running program: run mode UICalibration shows the three crosses one after the other as the host taps them, refuses a tap too far off, records the calibration, and ends in the machine's initial mode with its screen.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "ParameterNotices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr int kSettleMs = 1500;
// SRC_CALIBRATION_PDC_DONE: set once a touch calibration succeeded.
constexpr std::int32_t kCalibrationDone = 273;

class TouchCalibrationProgram : public HostLinkProgramTest {
protected:
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        return HostLinkProgramTest::startAndConnect({1, 5, 6, 85});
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
    // Whether the screen counts as calibrated before: the listen's answer, read here, so that the 1 awaited
    // below is one the calibration set.
    ASSERT_TRUE(notices::listen(*host, kCalibrationDone));
    const std::string before =
        notices::awaitText(*host, kCalibrationDone, kReplyLimitMs, [](const std::string&) { return true; });
    ASSERT_EQ(before, "0") << "a machine not calibrated yet";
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
    EXPECT_EQ(notices::awaitText(*host, kCalibrationDone, kReplyLimitMs, std::string("1")), "1");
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
