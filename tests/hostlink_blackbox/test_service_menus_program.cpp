// The service window's menus in the running program, on the channel-85 picture: a walk into the sensor menu and
// back, to a page of "6 Adjustments" and back to the page of the menu it came from, through the list of service
// scripts, and "1 Service Info" with its version pages and the system log written to the memory card; the
// encoder's tile of "6 Adjustments" opens its calibration, and its "r" measures as far as the machine can.
#include "HostLinkProgramTest.h"
#include "ScreenProgramTest.h"
#include "MachineScreen.h"
#include "ParameterNotices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

// The centre of an ESC button at (410, 228).
constexpr int kEsc[] = {410 + 30, 228 + 20};
// The top of "1b) Versions" down to the bootloader's row.
constexpr int kVersionRows = 35 + 62;

class ServiceMenusProgram : public ScreenProgramTest {
protected:
    // The program from the sewing screen to the service window's start
    // menu, seen on `screen` (which learns where the machine screen lies).
    ::testing::AssertionResult enterStartMenu(hostlink::CHostLinkClient& host, CMachineScreen& screen)
    {
        ::testing::AssertionResult sewing = screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png");
        if (!sewing) {
            return sewing;
        }
        if (changeMode(host, "Service", "Idle") != "onCmdExecuterSuccessful") {
            return ::testing::AssertionFailure() << "no idle";
        }
        return screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png");
    }
    // Runs a host script that asks for (run mode, sub mode) by their names.
    std::string changeMode(hostlink::CHostLinkClient& host, const std::string& runMode, const std::string& subMode)
    {
        return runFile(host, "mode.xml",
                       testsupport::element("CCmdMACChangeSystemMode",
                                            "<RunMode>" + runMode + "</RunMode><SubMode>" + subMode + "</SubMode>"));
    }
    // The text of the machine's file `name` below its data directory, once
    // it begins with `begin` and holds `end` (empty when it does not in time).
    std::string waitForFile(const std::string& name, const std::string& begin, const std::string& end)
    {
        const std::filesystem::path path = m_link.run().dataDirectory() / name;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            std::ifstream file(path, std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            if (text.str().rfind(begin, 0) == 0 && text.str().find(end) != std::string::npos) {
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }
};

TEST_F(ServiceMenusProgram, walks_intoTheSensorsAndBack_fromAnAdjustmentsPageBackToItsMenuPage_andThroughTheScripts)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(enterStartMenu(*host, screen));

    // "3": the machine's picture with its sensor buttons; ESC.
    ASSERT_TRUE(screen.tap(318 + 72, 42 + 26));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_sensors_menu.png"));
    ASSERT_TRUE(screen.tap(kEsc[0], kEsc[1]));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));

    // "6", its second page, "s": the machine enters the tension calibration,
    // which runs and, with no gauge answering, ends with its communication
    // timeout.
    ASSERT_TRUE(screen.tap(318 + 72, 97 + 26));
    ASSERT_TRUE(screen.tap(252 + 30, 35 + 193 + 20));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_adjustments_page2.png"));
    ASSERT_TRUE(screen.tap(198 + 41, 35 + 2 + 29));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6s_gauge_timeout.png"));
    // The host brings the machine back to idle: the menu's second page again.
    ASSERT_EQ(changeMode(*host, "Service", "Idle"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_adjustments_page2.png"));
    ASSERT_TRUE(screen.tap(kEsc[0], 35 + 193 + 20));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));

    // The plain tile at (18, 209): the shipped service scripts to choose
    // from; the first one's card; back to the list, and to the start menu.
    ASSERT_TRUE(screen.tap(18 + 72, 209 + 26));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_script_list.png"));
    ASSERT_TRUE(screen.tap(5 + 234, 2 + 2 + 25));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_script_chosen.png"));
    // The list keeps the choice: its item shows selected.
    ASSERT_TRUE(screen.tap(kEsc[0], 227 + 20));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_script_list_chosen.png"));
    ASSERT_TRUE(screen.tap(kEsc[0], 227 + 20));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
}

TEST_F(ServiceMenusProgram, serviceInfo_showsItsMenu_theVersionPages_andWritesTheLogToTheMemoryCard)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(enterStartMenu(*host, screen));

    // "1": the menu "1 Service Info".
    ASSERT_TRUE(screen.tap(18 + 72, 42 + 26));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_info_menu.png"));
    // "b": the software's version beside its label (the rows from the
    // memory's on tell the computer's sizes: not compared); next: the
    // technical info; ESC: the menu.
    ASSERT_TRUE(screen.tap(108 + 41, 37 + 29));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_info_versions.png", kVersionRows));
    ASSERT_TRUE(screen.tap(252 + 30, 228 + 20));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_info_techinfo.png"));
    ASSERT_TRUE(screen.tap(kEsc[0], kEsc[1]));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_info_menu.png"));

    // "j": the log; its stick button writes the parameters and the log.
    ASSERT_TRUE(screen.tap(378 + 41, 99 + 29));
    ASSERT_TRUE(screen.tap(6 + 70, 228 + 20));
    EXPECT_FALSE(waitForFile("PC_CARD/log.txt", "*** Params Begin ***\r\n", "*** Params End ***\r\n").empty());
    ASSERT_TRUE(screen.tap(kEsc[0], kEsc[1]));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_info_menu.png"));
    // ESC of the menu: the start menu.
    ASSERT_TRUE(screen.tap(kEsc[0], kEsc[1]));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
}

// "6", its second page, "r": the weight measurement starts as its page
// shows, drives the tension disc to the steps of the three tensions and reads
// each back, and, with no thread tension gauge to weigh the thread's pull,
// fails: the status line says why and the result area shows the machine's
// want of a gauge.
TEST_F(ServiceMenusProgram, theWeightMeasurement_fromTheAdjustmentsMenu_drivesTheDisc_andSaysItHasNoGauge)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85}, {5});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(enterStartMenu(*host, screen));
    ASSERT_TRUE(subscribe(*host, "CMsgCMDOutput"));

    ASSERT_TRUE(screen.tap(318 + 72, 97 + 26));
    ASSERT_TRUE(screen.tap(252 + 30, 35 + 193 + 20));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_adjustments_page2.png"));
    ASSERT_TRUE(screen.tap(108 + 41, 35 + 2 + 29));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6r_no_gauge.png"));
    // The disc reached the shipped steps of the lower, higher and highest
    // tension (150, 300 and 500) before the test gave up, as its status
    // lines said.
    std::vector<std::string> steps;
    static const std::regex said(R"x(<Text>"(Tension disc at step [^"]*?) *"</Text>)x");
    while (steps.size() < 3) {
        const std::optional<std::string> received = host->receiveMessageOn(5, kReplyLimitMs);
        if (!received) {
            break;
        }
        std::smatch found;
        if (std::regex_search(*received, found, said)) {
            steps.push_back(found[1]);
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Tension disc at step 150", "Tension disc at step 300",
                                               "Tension disc at step 500"}));
    // Shown again, the page starts the measurement again.
    ASSERT_EQ(changeMode(*host, "Service", "Idle"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_adjustments_page2.png"));
    ASSERT_TRUE(screen.tap(108 + 41, 35 + 2 + 29));
    ASSERT_TRUE(screen.waitForLeaving(VXK_PROGRAM_REF_DIR, "service_adjustments_page2.png"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6r_no_gauge.png"));
}

// "6 Adjustments" shows its tile "o" with the encoder's calibrated reading
// (the shipped machine keeps one), and the tile opens the encoder's
// calibration page.
TEST_F(ServiceMenusProgram, theAdjustmentsEncoderTile_showsItsReading_andOpensTheEncodersCalibration)
{
    // The tile's mode request may come while its tap is answered, the page's count while the picture is read:
    // both are kept.
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 2, 5, 6, 85}, {1, 5});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(enterStartMenu(*host, screen));
    ASSERT_TRUE(subscribe(*host, "CMsgMACChangeSystemMode"));
    // The page's sensor value field and step button show once its script
    // published the encoder's count (RUS_TEST), which may take longer than a
    // picture's wait on a loaded machine. Listened to before the page opens:
    // the count the shipped machine holds already is read past.
    constexpr std::int32_t kSensorValue = 180;
    ASSERT_EQ(notices::listenFromNow(*host, {kSensorValue}, kReplyLimitMs), "");

    ASSERT_TRUE(screen.tap(318 + 72, 97 + 26));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_adjustments_page1.png"));
    ASSERT_TRUE(screen.tap(378 + 41, 161 + 29));
    // Service (2), sub mode 105 "MagneticEncoderAdjustment".
    bool asked = false;
    while (const std::optional<std::string> received = host->receiveMessageOn(5, kReplyLimitMs)) {
        static const std::regex encoder("<SubMode>\\s*105\\s*<");
        if (std::regex_search(*received, encoder)) {
            asked = true;
            break;
        }
    }
    EXPECT_TRUE(asked) << "the tile asked for no encoder calibration";
    EXPECT_TRUE(notices::awaitNotice(*host, kSensorValue,
                                     static_cast<int>(blackbox::scaledLimit(std::chrono::milliseconds(20000)).count())))
        << "the page's script published no sensor value";
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_encoder_calibration.png"));
}

}  // namespace
}  // namespace hostlinkbb
