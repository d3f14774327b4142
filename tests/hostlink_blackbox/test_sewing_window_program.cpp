// The sewing window in the running program: entering sewing shows its tree over the wallpaper, the tutorial key (machine function 19) opens the sewing tutorial over the screens and its close button shuts it.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace hostlinkbb {
namespace {

class SewingWindowProgram : public HostLinkProgramTest {
protected:
    // No picture or page the window names is missing, nothing fails.
    void TearDown() override
    {
        HostLinkProgramTest::TearDown();
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory bitmap not found: "), std::string::npos) << line;
            EXPECT_EQ(line.find("sewing.htm"), std::string::npos) << line;
            if (line.find("EBY/Error") == std::string::npos) {
                EXPECT_EQ(line.find("/Error/"), std::string::npos) << line;
            }
        }
    }
};

TEST_F(SewingWindowProgram, tutorialFunction_showsTheTutorialPage_itsCloseButtonReturnsToTheSewingScreens)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));

    ASSERT_TRUE(inject(*host, "CMsgVFMVirtualFunction", "<FunctionId>19 </FunctionId>"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_tutorial.png"));
    // The close button at (435, 5, 39, 39).
    ASSERT_TRUE(screen.tap(454, 24));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // The key opens it again.
    ASSERT_TRUE(inject(*host, "CMsgVFMVirtualFunction", "<FunctionId>19 </FunctionId>"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_tutorial.png"));
}

}  // namespace
}  // namespace hostlinkbb
