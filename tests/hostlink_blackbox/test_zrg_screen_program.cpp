// The stitch-regulator screen in the running program: attaching the regulator's foot switches to its run mode and
// the channel-85 picture shows the regulator's window on the wallpaper; removing the foot returns to sewing.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hostlinkbb {
namespace {

class ZrgScreenProgram : public HostLinkProgramTest {
protected:
    // A picture that the window names but the shipped archives lack fails
    // the test.
    void TearDown() override
    {
        HostLinkProgramTest::TearDown();
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory bitmap not found: "), std::string::npos) << line;
        }
    }
    static bool attach(hostlink::CHostLinkClient& host, bool attached)
    {
        return inject(host, "CMsgPFEChangeItemValue",
                      std::string("<itemId>\"ZrgFootSensor\"</itemId><value>") + (attached ? "1 " : "0 ") + "</value>");
    }
};

TEST_F(ZrgScreenProgram, theAttachedFoot_showsTheRegulatorsScreen_andItsRemovalReturnsToSewing)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(attach(*host, true));
    // The screen panel's wallpaper with the side bar and the right-hand
    // deck's home page; the middle panel waits for single-pattern sewing,
    // which nothing announces here.
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png"));
    ASSERT_TRUE(attach(*host, false));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

}  // namespace
}  // namespace hostlinkbb
