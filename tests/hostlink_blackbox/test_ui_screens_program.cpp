// The user interface in the running program: the screen area of each run mode on the channel-85 picture, and the fatal error announced to the user.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <optional>
#include <string>

namespace hostlinkbb {
namespace {

class UiScreensProgram : public HostLinkProgramTest {
protected:
    // A picture that a screen names but the shipped archives lack shows as a
    // placeholder only; here it fails the test, so a missing row of the
    // picture list shows.
    void TearDown() override
    {
        HostLinkProgramTest::TearDown();
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory bitmap not found: "), std::string::npos) << line;
        }
    }
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        return HostLinkProgramTest::startAndConnect({5, 6, 85});
    }

    // Injects a message on channel 6; whether the host got its answer.
    static bool changeMode(hostlink::CHostLinkClient& host, int runMode, int subMode)
    {
        return inject(
            host, "CMsgMACChangeSystemMode",
            "<RunMode>" + std::to_string(runMode) + " </RunMode><SubMode>" + std::to_string(subMode) + " </SubMode>");
    }
    // The subscription is in place once the refused injection after it is answered.
};

TEST_F(UiScreensProgram, headlessStart_showsSewing_setupAndBackShowSetupThenSewing_anAreaLessModeAWhiteScreen)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // Entering sewing builds the whole sewing tree: no pool runs low, nothing
    // fails (the data directory has no embroidery scripts: embroidery says so).
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("Memory Pool low"), std::string::npos) << line;
        if (line.find("EBY/Error") == std::string::npos) {
            EXPECT_EQ(line.find("/Error/"), std::string::npos) << line;
        }
    }
    ASSERT_TRUE(changeMode(*host, 3, 1));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
    ASSERT_TRUE(changeMode(*host, 0, 0));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // A tap where the screen has no button (on the stitch selection card,
    // between the folder crumb and the search button) changes nothing.
    ASSERT_TRUE(screen.tap(388, 22));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(changeMode(*host, 8, 0));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "white.png"));
}

TEST_F(UiScreensProgram, withoutTheBoldFontFile_oneFailureLine_andTheServiceMenuInTheBuiltInFont)
{
    ASSERT_TRUE(std::filesystem::remove(m_link.run().dataDirectory() / "ui_font_bold.bin"));
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(CMachineScreen(*host).waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(changeMode(*host, 2, 1));
    ASSERT_TRUE(CMachineScreen(*host).waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu_builtin16.png"));
    std::size_t failures = 0;
    for (const std::string& line : m_link.run().lines()) {
        failures += line.find("Failed to load fontfile:ui_font_bold.bin") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(failures, 1u);
}

TEST_F(UiScreensProgram, fatalError_theUserInterfaceAsksForARestart)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(CMachineScreen(*host).waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgEXMThrowException"));
    ASSERT_TRUE(inject(*host, "CMsgEXMThrowException", "<ID>4 </ID><Severity>2 </Severity><Info>\"broken\"</Info>"));
    bool announced = false;
    for (int message = 0; message < 10 && !announced; ++message) {
        const std::optional<std::string> forwarded = host->receiveMessageOn(5, kReplyLimitMs);
        ASSERT_TRUE(forwarded.has_value()) << "the user interface's exception did not come";
        announced = forwarded->find("<ID>-1") != std::string::npos &&
                    forwarded->find("<Severity>2") != std::string::npos &&
                    forwarded->find("\"Error! Please restart machine.\"") != std::string::npos;
    }
    EXPECT_TRUE(announced);
}

}  // namespace
}  // namespace hostlinkbb
