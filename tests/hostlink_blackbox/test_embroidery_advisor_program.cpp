// The embroidery window's advisor in the running program: a host script changes to embroidery in the advisor sub-mode, the technique grid shows the shipped configuration's two techniques, and the technique whose only fabric is "No Fabric" goes straight to its recommendations; the close button leaves the advisor.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";
// The shipped techniques in file order: "Couching" (two fabrics), then
// "Punchwork" (only "No Fabric"), the grid's first two 70 x 70 buttons from
// (15, 58) on the screen, 1 pixel apart.
constexpr int kSecondTechniqueX = 10 + 5 + 71 + 35;
constexpr int kTechniqueY = 53 + 5 + 35;
// The close button (437, 3, 39, 39).
constexpr int kCloseX = 437 + 19;
constexpr int kCloseY = 3 + 19;

class EmbroideryAdvisorProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        os::CSettingsStore(m_link.run().settingsFile().string())
            .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "SYM=4 UICEby=4");
    }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }
    // Embroidery (run mode 1) in `subMode` (none: the default), waited for.
    // The command names the sub-mode ("Advisor" is sub-mode 205). Right after the start the
    // mode master may not know the sub-mode yet: tried again for a while.
    std::string changeMode(const std::string& subMode)
    {
        const std::string mode = "<RunMode>Embroidery</RunMode><SubMode>" + subMode + "</SubMode>";
        std::string result;
        for (int attempt = 0; attempt < 20; ++attempt) {
            result = runFile(*m_host, "mode.xml", "<Element v=\"CCmdMACChangeSystemMode\">" + mode + "</Element>");
            if (result == "onCmdExecuterSuccessful") {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        if (result != "onCmdExecuterSuccessful") {
            return result;
        }
        return runFile(*m_host, "check.xml",
                       "<Element v=\"CCmdMACCheckSystemMode\"><TimeoutMs>10000</TimeoutMs>" + mode + "</Element>");
    }
    // Fatal errors, assertions, an empty pool and the embroidery screens' errors.
    std::vector<std::string> complaints()
    {
        std::vector<std::string> found;
        const std::vector<std::string> lines = m_link.run().lines();
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found), [](const std::string& line) {
            return line.find("/FatalError/") != std::string::npos ||
                   line.find("Assertion failed") != std::string::npos ||
                   line.find("Memory Pool") != std::string::npos || line.find("UICEby/Error/") != std::string::npos;
        });
        return found;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(EmbroideryAdvisorProgram, theAdvisorSubMode_showsTheShippedTechniques_aNoFabricTechniqueShowsItsRecommendations)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    ASSERT_TRUE(m_link.start());
    ASSERT_TRUE(m_link.run().waitForLine(kStartLine));
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyStitchAdvisorThing: 2 techniques"));
    m_host = m_link.connectHost();
    ASSERT_NE(m_host, nullptr);
    ASSERT_TRUE(awaitChannels(*m_host, {2, 85}));

    ASSERT_EQ(changeMode(""), "onCmdExecuterSuccessful");
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));
    ASSERT_EQ(changeMode("Advisor"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_advisor_techniques.png"));

    // "Punchwork": its "No Fabric" entry skips the fabric page.
    ASSERT_TRUE(screen.tap(kSecondTechniqueX, kTechniqueY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_advisor_recommendations.png"));

    // Close: back to the embroidery screen the machine came from.
    ASSERT_TRUE(screen.tap(kCloseX, kCloseY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hostlinkbb
