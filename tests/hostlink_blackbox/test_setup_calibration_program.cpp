// The embroidery settings' reference-point calibration in the running program as a host sees it: the page's sub mode and hourglass, a hoop status that brings the hoop to its centre and the dialog with the hoop's picture, one without a picture, and the menu once the mode is left.
#include "HostLinkProgramTest.h"
#include "ScreenProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

class SetupCalibrationProgram : public ScreenProgramTest {
protected:
    static bool hoopStatus(hostlink::CHostLinkClient& host, int hoopType)
    {
        return inject(host, "CMsgEBYHoopStatus",
                      "<HoopType>" + std::to_string(hoopType) +
                          " </HoopType><MovingStatus>1 </MovingStatus><PosInHoopX>0 </PosInHoopX>"
                          "<PosInHoopY>0 </PosInHoopY>");
    }
    // What channel 5 forwards until `count` came or nothing came for a
    // reply's time: "mode 3,148" for a mode request, "move 2" for a move
    // of the hoop to a defined position.
    static std::vector<std::string> forwarded(hostlink::CHostLinkClient& host, std::size_t count)
    {
        static const std::regex mode("<RunMode>\\s*(-?\\d+)\\s*</RunMode>\\s*<SubMode>\\s*(-?\\d+)");
        static const std::regex move("<PositionId>\\s*(-?\\d+)");
        std::vector<std::string> seen;
        while (seen.size() < count) {
            const std::optional<std::string> received = host.receiveMessageOn(5, kReplyLimitMs);
            if (!received.has_value()) {
                break;
            }
            std::smatch match;
            if (received->find("CMsgMACChangeSystemMode") != std::string::npos &&
                std::regex_search(*received, match, mode)) {
                seen.push_back("mode " + match[1].str() + "," + match[2].str());
            } else if (received->find("CMsgEBYMoveHoopToDefinedPosition") != std::string::npos &&
                       std::regex_search(*received, match, move)) {
                seen.push_back("move " + match[1].str());
            } else if (received->find("CMsgEBYDetectHoop") != std::string::npos) {
                seen.push_back("detect");
            }
        }
        return seen;
    }
};

TEST_F(SetupCalibrationProgram, theHoopReported_movesToItsCentre_andTheDialogShowsItsPicture)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgMACChangeSystemMode"));
    ASSERT_TRUE(subscribe(*host, "CMsgEBYMoveHoopToDefinedPosition"));
    ASSERT_TRUE(subscribe(*host, "CMsgEBYDetectHoop"));
    ASSERT_TRUE(changeMode(*host, 3, 1));
    EXPECT_EQ(forwarded(*host, 2), (std::vector<std::string>{"mode 3,1", "mode 3,1"}));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
    ASSERT_TRUE(settle(*host, "Setup", "Idle"));
    // The embroidery-settings button, then the calibration entry (15, 122).
    ASSERT_TRUE(screen.tap(6 + 161 + 72, 42 + 8 + 51));
    EXPECT_EQ(forwarded(*host, 1), std::vector<std::string>{"mode 3,163"});
    ASSERT_TRUE(settle(*host, "Setup", "SettingsEmbroidery"));
    ASSERT_TRUE(screen.tap(15 + 75, 122 + 33));
    // The calibration asks the module for its hoop once it listens for the
    // answer: the module's status is sent after that request, as a module
    // would (sent on the waiting screen alone it may come before).
    std::vector<std::string> entered = forwarded(*host, 2);
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(entered, (std::vector<std::string>{"detect", "mode 3,148"}));
    ASSERT_TRUE(settle(*host, "Setup", "CalibrateEbyReferencePoint"));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_calibration_waiting.png"));

    // The shipped three-position hoop "Grandor" (hardware id 9).
    ASSERT_TRUE(hoopStatus(*host, 9));
    EXPECT_EQ(forwarded(*host, 1), std::vector<std::string>{"move 2"});
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_calibration_grandor.png"));
    // A hoop of an id no picture stands for (the upper position of the three-position hoop): the dialog without
    // one.
    ASSERT_TRUE(hoopStatus(*host, 18));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_calibration_no_hoop_picture.png"));

    // The mode left by the host: the leaving card shows the menu, which asks
    // for its sub mode.
    ASSERT_TRUE(settle(*host, "Setup", "CalibrateEbyReferencePoint"));
    ASSERT_TRUE(changeMode(*host, 3, 163));
    EXPECT_EQ(forwarded(*host, 2), (std::vector<std::string>{"mode 3,163", "mode 3,163"}));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_embroidery_menu.png"));
}

}  // namespace
}  // namespace hostlinkbb
