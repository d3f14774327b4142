// The setup window in the running program: the setup menu, its home button and the home screen's mode choice as a host sees them on the channel-85 picture and on channel 5.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

class SetupWindowProgram : public HostLinkProgramTest {
protected:
    void TearDown() override
    {
        HostLinkProgramTest::TearDown();
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory bitmap not found: "), std::string::npos) << line;
        }
    }
    static bool changeMode(hostlink::CHostLinkClient& host, int runMode, int subMode)
    {
        return inject(
            host, "CMsgMACChangeSystemMode",
            "<RunMode>" + std::to_string(runMode) + " </RunMode><SubMode>" + std::to_string(subMode) + " </SubMode>");
    }
    // The mode requests forwarded on channel 5 until `count` came or none
    // came for a reply's time, as "run,sub".
    static std::vector<std::string> modeRequests(hostlink::CHostLinkClient& host, std::size_t count)
    {
        std::vector<std::string> requests;
        const std::regex pair("<RunMode>\\s*(-?\\d+)\\s*</RunMode>\\s*<SubMode>\\s*(-?\\d+)");
        while (requests.size() < count) {
            const std::optional<std::string> received = host.receiveMessageOn(5, kReplyLimitMs);
            if (!received.has_value()) {
                break;
            }
            std::smatch match;
            if (received->find("CMsgMACChangeSystemMode") != std::string::npos &&
                std::regex_search(*received, match, pair)) {
                requests.push_back(match[1].str() + "," + match[2].str());
            }
        }
        return requests;
    }
};

TEST_F(SetupWindowProgram, theHomeButtonShowsTheHomeScreen_itsSetupButtonTheMenu_whichAsksForIdle_andEmbroideryLeaves)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(changeMode(*host, 3, 1));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgMACChangeSystemMode"));

    // The home button acts on release.
    ASSERT_TRUE(screen.tap(456, 22));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,183"});
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_home.png"));

    // The setup button of the bottom menu: Setup, then the menu's own Idle.
    ASSERT_TRUE(screen.tap(20 + 47, 172 + 20 + 30));
    EXPECT_EQ(modeRequests(*host, 2), (std::vector<std::string>{"3,0", "3,1"}));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));

    // The embroidery mode button of the home screen with both components.
    ASSERT_TRUE(screen.tap(456, 22));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"3,183"});
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_home.png"));
    ASSERT_TRUE(screen.tap(238 + 76, 11 + 76));
    EXPECT_EQ(modeRequests(*host, 1), std::vector<std::string>{"1,0"});
}

TEST_F(SetupWindowProgram, theRestoreShowsItsBusyPicture_andASettingsSubModeLeavesTheScreen)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(changeMode(*host, 3, 22));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_restore_busy.png"));
    ASSERT_TRUE(changeMode(*host, 3, 162));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_restore_busy.png"));
}

}  // namespace
}  // namespace hostlinkbb
