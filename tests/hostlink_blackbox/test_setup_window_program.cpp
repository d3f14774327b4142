// The setup window in the running program: the setup menu, its home button, the home screen's mode choice, the machine-settings menu, the sound page, the language page, the trace log's file and the calculator as a host sees them on the channel-85 picture, on channels 1 and 5 and in the data directory.
#include "HostLinkProgramTest.h"
#include "ScreenProgramTest.h"
#include "MachineScreen.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

class SetupWindowProgram : public ScreenProgramTest {
protected:
    // The pair "run,sub" of a forwarded mode message, or "".
    static std::string modePair(const std::string& message)
    {
        static const std::regex pair("<RunMode>\\s*(-?\\d+)\\s*</RunMode>\\s*<SubMode>\\s*(-?\\d+)");
        std::smatch match;
        return std::regex_search(message, match, pair) ? match[1].str() + "," + match[2].str() : "";
    }
    // The mode requests channel 5 forwards until `count` came or nothing
    // came for a reply's time, each "run,sub".
    static std::vector<std::string> modeRequests(hostlink::CHostLinkClient& host, std::size_t count)
    {
        std::vector<std::string> requests;
        while (requests.size() < count) {
            const std::optional<std::string> received = host.receiveMessageOn(5, kReplyLimitMs);
            if (!received.has_value()) {
                break;
            }
            if (received->find("CMsgMACChangeSystemMode") != std::string::npos) {
                requests.push_back(modePair(*received));
            }
        }
        return requests;
    }
    // The notice "4 <id> <value>" on channel 1 (after a 16-bit length), within
    // a reply's time of the one before.
    static bool awaitNotice(hostlink::CHostLinkClient& host, const std::string& notice)
    {
        while (const std::optional<std::string> received = host.receiveMessageOn(1, kReplyLimitMs)) {
            if (received->size() >= 2 && received->substr(2) == notice) {
                return true;
            }
        }
        return false;
    }
    // The screen shows `name` and the change that showed it has ended in the setup's `subMode`.
    ::testing::AssertionResult settledOn(CMachineScreen& screen, hostlink::CHostLinkClient& host, const char* name,
                                         const char* subMode)
    {
        if (::testing::AssertionResult shown = screen.waitFor(VXK_PROGRAM_REF_DIR, name); !shown) {
            return shown;
        }
        return settle(host, "Setup", subMode);
    }
    // The program running, the host told of the mode requests, the setup
    // menu shown on `m_screen` at the host's request (the host's request,
    // then the menu's own as it shows). Null, and the test failed, otherwise.
    std::unique_ptr<hostlink::CHostLinkClient> openSetupMenu(std::initializer_list<std::uint8_t> channels = {5, 6, 85},
                                                             std::initializer_list<std::uint8_t> kept = {})
    {
        std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect(channels, kept);
        if (host == nullptr) {
            return nullptr;
        }
        m_screen = std::make_unique<CMachineScreen>(*host);
        bool shown = false;
        [&] {
            ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
            ASSERT_TRUE(subscribe(*host, "CMsgMACChangeSystemMode"));
            ASSERT_TRUE(changeMode(*host, 3, 1));
            EXPECT_EQ(modeRequests(*host, 2), (std::vector<std::string>{"3,1", "3,1"}));
            ASSERT_TRUE(settledOn(*m_screen, *host, "setup_menu.png", "Idle"));
            shown = true;
        }();
        return shown ? std::move(host) : nullptr;
    }
    // From the setup menu, the machine-settings button at (311, 114) of the
    // body at (6, 42) (both components); its menu keeps Setup::Idle.
    ::testing::AssertionResult openMachineSettings(hostlink::CHostLinkClient& host)
    {
        if (!m_screen->tap(6 + 311 + 72, 42 + 114 + 51)) {
            return ::testing::AssertionFailure() << "the machine-settings button was not tapped";
        }
        EXPECT_EQ(modeRequests(host, 1), std::vector<std::string>{"3,1"});
        return settledOn(*m_screen, host, "setup_machine_settings_menu.png", "Idle");
    }

    std::unique_ptr<CMachineScreen> m_screen;
};

TEST_F(SetupWindowProgram, theMenuAsksForIdleItself_andItsHomeButtonShowsTheHomeScreenOnRelease)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = openSetupMenu();
    ASSERT_NE(host, nullptr);
    CMachineScreen& screen = *m_screen;

    ASSERT_TRUE(screen.tap(456, 22));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,183"});
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_home.png"));
}

TEST_F(SetupWindowProgram, theHomeScreensEmbroideryButton_asksForEmbroidery_andItsSetupButtonForTheMenu)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgMACChangeSystemMode"));
    ASSERT_TRUE(changeMode(*host, 3, 183));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,183"});
    ASSERT_TRUE(settledOn(screen, *host, "setup_home.png", "Home"));
    // The bottom menu's setup button: Setup, then the menu shows. The menu
    // asks for Idle as it shows, which the machine takes once the change to
    // Setup has ended and refuses while it runs: the host asks for Idle until
    // it is the mode.
    ASSERT_TRUE(screen.tap(20 + 47, 172 + 20 + 30));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,0"});
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
    ASSERT_EQ(enter(*host, "Setup", "Idle"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(settle(*host, "Setup", "Idle"));

    ASSERT_TRUE(changeMode(*host, 3, 183));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,183"});
    ASSERT_TRUE(settledOn(screen, *host, "setup_home.png", "Home"));
    // Both components: the embroidery button at (238, 11), on release.
    ASSERT_TRUE(screen.tap(238 + 76, 11 + 76));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"1,0"});
}

TEST_F(SetupWindowProgram, theSettingsButtons_askForTheirAreasSubModes_andTheAreasCloseButtonForHome)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = openSetupMenu();
    ASSERT_NE(host, nullptr);
    CMachineScreen& screen = *m_screen;
    // Both components: the sewing-settings button at (11, 8) of the body at
    // (6, 42), on release; the area announces its sub mode once.
    ASSERT_TRUE(screen.tap(6 + 11 + 72, 42 + 8 + 51));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,162"});
    ASSERT_TRUE(settle(*host, "Setup", "SettingsSewing"));
    ASSERT_TRUE(screen.tap(456, 22));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,183"});
    ASSERT_TRUE(settledOn(screen, *host, "setup_home.png", "Home"));
    // The embroidery-settings button: its menu announces its own sub mode.
    ASSERT_TRUE(changeMode(*host, 3, 1));
    EXPECT_EQ(modeRequests(*host, 2), (std::vector<std::string>{"3,1", "3,1"}));
    ASSERT_TRUE(settledOn(screen, *host, "setup_menu.png", "Idle"));
    ASSERT_TRUE(screen.tap(6 + 161 + 72, 42 + 8 + 51));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,163"});
}

TEST_F(SetupWindowProgram, theMachineSettingsMenuAsksForIdle_andTheSoundPagesBeepButtonChangesTheBeepType)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = openSetupMenu({1, 5, 6, 85}, {1});
    ASSERT_NE(host, nullptr);
    CMachineScreen& screen = *m_screen;
    ASSERT_TRUE(openMachineSettings(*host));

    // The first crumb, then the sound button at (161, 114): sound is on in
    // the shipped settings, the stitch beep type 2.
    ASSERT_TRUE(screen.tap(20, 22));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,1"});
    ASSERT_TRUE(settle(*host, "Setup", "Idle"));
    ASSERT_TRUE(screen.tap(6 + 161 + 72, 42 + 114 + 51));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,165"});
    ASSERT_TRUE(settledOn(screen, *host, "setup_sound.png", "SettingsMessageAndAudio"));
    // Listened to, the beep type is told at once.
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, 85})));
    ASSERT_TRUE(awaitNotice(*host, "4 85 2"));
    // Row 1, column 2 of the beep grid: beep type 3.
    ASSERT_TRUE(screen.tap(342, 84));
    EXPECT_TRUE(awaitNotice(*host, "4 85 3"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_sound_beep3.png"));
}

TEST_F(SetupWindowProgram, theRestoreShowsItsBusyPicture_andASettingsSubModeLeavesTheScreen)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(changeMode(*host, 3, 22));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_restore_busy.png"));
    ASSERT_TRUE(changeMode(*host, 3, 162));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_restore_busy.png"));
}

TEST_F(SetupWindowProgram, theLanguagePage_andTheTraceLogsFileOnTheCard)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = openSetupMenu();
    ASSERT_NE(host, nullptr);
    CMachineScreen& screen = *m_screen;
    ASSERT_TRUE(openMachineSettings(*host));

    // The language button at (11, 8) of the menu's grid: the shipped
    // languages, English ticked.
    ASSERT_TRUE(screen.tap(6 + 11 + 72, 42 + 8 + 51));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_language.png"));
    ASSERT_TRUE(screen.tap(75, 22));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,1"});
    ASSERT_TRUE(settle(*host, "Setup", "Idle"));

    // The information button, then the log entry: outside the debug mode
    // the frame and the write button only.
    ASSERT_TRUE(screen.tap(6 + 311 + 72, 42 + 8 + 51));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_machine_info_menu.png"));
    ASSERT_TRUE(screen.tap(317 + 73, 50 + 104));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_trace_log.png"));
    const std::filesystem::path file = m_link.run().dataDirectory() / "PC_CARD" / "log.txt";
    std::filesystem::remove(file);
    ASSERT_TRUE(screen.tap(352 + 53, 206 + 24));
    std::string written;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(4 * kReplyLimitMs);
    while (written.find("*** Params End ***\r\n") == std::string::npos && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        written = testsupport::readFile(file);
    }
    EXPECT_EQ(written.rfind("*** Params Begin ***\r\n", 0), 0u) << written.substr(0, 80);
    // The shipped welcome text among the parameters.
    EXPECT_NE(written.find("\r\nVXK_WELCOME_TEXT: "), std::string::npos);
    EXPECT_NE(written.find("*** Params End ***\r\n"), std::string::npos);
}

// The host's taps are refused while the window thread still holds most of
// the touch messages of earlier ones ("Host tap refused" on the console):
// after the page opens it draws for a while, so the test waits for each key's
// display before the next tap. The operator shows nothing new; the digit
// after it tells that it came.
TEST_F(SetupWindowProgram, theCalculatorOpenedByItsButton_takesEveryKeyFromTheFirstOn)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = openSetupMenu();
    ASSERT_NE(host, nullptr);
    CMachineScreen& screen = *m_screen;
    ASSERT_TRUE(openMachineSettings(*host));
    // The calculator button at (311, 114) of the menu's grid; the page asks
    // for no mode.
    ASSERT_TRUE(screen.tap(6 + 311 + 72, 42 + 114 + 51));
    // The display's rows: the keys below it stay as they are.
    constexpr int kDisplayRows = 50;
    const struct {
        int x;
        int y;
        const char* shown;
    } keys[] = {{162, 198, "setup_calculator_1.png"}, {212, 198, "setup_calculator_12.png"}, {316, 156, nullptr},
                {262, 198, "setup_calculator_3.png"}, {187, 240, "setup_calculator_30.png"}, {316, 214, nullptr}};
    for (const auto& key : keys) {
        ASSERT_TRUE(screen.tap(key.x, key.y));
        if (key.shown != nullptr) {
            ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, key.shown, kDisplayRows));
        }
    }
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_calculator_42.png"));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{});
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("Host tap refused"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace hostlinkbb
