// The sewing window's stitch advisor in the running program: a host script changes to the advisor sub-mode, the advisor fills the screen with the fabrics, a tap on a fabric shows its recommendation card, the close button returns to sewing.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace hostlinkbb {
namespace {

class SewingAdvisorProgram : public HostLinkProgramTest {};

TEST_F(SewingAdvisorProgram, theAdvisorSubMode_showsTheFabrics_aFabricItsRecommendations_closeReturnsToSewing)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6, 85}, {1});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));

    // Sewing (run mode 0) in the advisor sub-mode. Right after the start the
    // mode master may not know the sub-mode yet: tried again for a while.
    const std::string change =
        testsupport::element("CCmdMACChangeSystemMode", "<RunMode>Sewing</RunMode><SubMode>Advisor</SubMode>");
    std::string result;
    for (int attempt = 0; attempt < 20; ++attempt) {
        result = runFile(*host, "advisor.xml", change);
        if (result == "onCmdExecuterSuccessful") {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    ASSERT_EQ(result, "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_advisor_fabrics.png"));

    // The first fabric, at (11, 53, 116, 65) on the screen.
    ASSERT_TRUE(screen.tap(69, 85));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_advisor_recommendations.png"));

    // Close: back to the run mode the machine came from, the sewing screens.
    ASSERT_TRUE(screen.tap(456, 21));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

}  // namespace
}  // namespace hostlinkbb
