// The embroidery window's advisor in the running program: a host script changes to embroidery in the advisor sub-mode, the technique grid shows the shipped configuration's two techniques, and the technique whose only fabric is "No Fabric" goes straight to its recommendations; the close button leaves the advisor, the confirm button sets the recommended values and loads the recommended design.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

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
// The recommendation page's confirm button (260, 170, 80, 40) in its
// panel at (15, 50).
constexpr int kConfirmX = 15 + 260 + 40;
constexpr int kConfirmY = 50 + 170 + 20;
// The needle's button (0, 0, 42, 42) and the foot's (1, 90, 42, 42) in that
// panel; a recommendation page's back key (91, 3, 56, 39).
constexpr int kNeedleX = 15 + 21;
constexpr int kNeedleY = 50 + 21;
constexpr int kFootX = 15 + 1 + 21;
constexpr int kFootY = 50 + 90 + 21;
constexpr int kPageBackX = 91 + 28;
constexpr int kPageBackY = 3 + 19;

// A check that parameter `name` holds `value` (of variant type `type`, 3
// float), waited for up to 10 s.
std::string check(const std::string& name, int type, const std::string& value)
{
    return "<Element v=\"CCmdPARCheckParameter\"><TimeoutMs>10000</TimeoutMs><ParamName>" + name +
           "</ParamName><ParamValue v=\"VARIANT\"><VARIANT_TYPE>" + std::to_string(type) +
           "</VARIANT_TYPE><VARIANT_VALUE>" + value + "</VARIANT_VALUE></ParamValue></Element>";
}

class EmbroideryAdvisorProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4 UICEby=4"); }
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

    // The program started with a host (channels 2 and 85) once the advisor
    // has read the shipped configuration's two techniques.
    void startWithAdvisor()
    {
        ASSERT_NO_FATAL_FAILURE(attachModule());
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine(kStartLine));
        ASSERT_TRUE(m_link.run().waitForLine("CUICEbyStitchAdvisorThing: 2 techniques"));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(awaitChannels(*m_host, {2, 85}));
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(EmbroideryAdvisorProgram, theAdvisorSubMode_showsTheShippedTechniques_aNoFabricTechniqueShowsItsRecommendations)
{
    ASSERT_NO_FATAL_FAILURE(startWithAdvisor());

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

// On the recommendations of "Punchwork" the needle's and the foot's buttons
// each open their page, which tells about the punch needles and the
// punchwork foot; the back key of the page returns to the
// recommendations.
TEST_F(EmbroideryAdvisorProgram, aRecommendationsButton_opensItsPageWithItsText_andItsBackKeyReturns)
{
    ASSERT_NO_FATAL_FAILURE(startWithAdvisor());
    ASSERT_EQ(changeMode(""), "onCmdExecuterSuccessful");
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));
    ASSERT_EQ(changeMode("Advisor"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_advisor_techniques.png"));
    ASSERT_TRUE(screen.tap(kSecondTechniqueX, kTechniqueY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_advisor_recommendations.png"));

    const struct {
        int x;
        int y;
        const char* picture;
    } kButtons[] = {{kNeedleX, kNeedleY, "embroidery_advisor_needle_page.png"},
                    {kFootX, kFootY, "embroidery_advisor_foot_page.png"}};
    for (const auto& button : kButtons) {
        SCOPED_TRACE(button.picture);
        ASSERT_TRUE(screen.tap(button.x, button.y));
        EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, button.picture));
        ASSERT_TRUE(screen.tap(kPageBackX, kPageBackY));
        EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_advisor_recommendations.png"));
    }
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// Confirming the recommendations of "Punchwork" sets what its "No Fabric"
// entry gives: no tension offset and, as the entry names no tension, the
// tension's default 0.4, read "4.0" (set away from it first); its design is loaded and
// the edit view shows it.
TEST_F(EmbroideryAdvisorProgram, confirmingTheRecommendations_setsTheirValues_andLoadsTheirDesign)
{
    ASSERT_NO_FATAL_FAILURE(startWithAdvisor());
    ASSERT_EQ(changeMode(""), "onCmdExecuterSuccessful");
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));
    ASSERT_EQ(runFile(*m_host, "away.xml",
                      "<Element v=\"CCmdPARChangeParameter\"><ParamName>EBY_THREAD_TENSION</ParamName>"
                      "<ParamValue v=\"VARIANT\"><VARIANT_TYPE>3</VARIANT_TYPE><VARIANT_VALUE>0.3</VARIANT_VALUE>"
                      "</ParamValue></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_EQ(runFile(*m_host, "before.xml", check("EBY_THREAD_TENSION", 3, "0.3")), "onCmdExecuterSuccessful");
    ASSERT_EQ(changeMode("Advisor"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_advisor_techniques.png"));
    ASSERT_TRUE(screen.tap(kSecondTechniqueX, kTechniqueY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_advisor_recommendations.png"));

    ASSERT_TRUE(screen.tap(kConfirmX, kConfirmY));
    EXPECT_EQ(runFile(*m_host, "offset.xml", check("EBY_THREAD_TENSION_OFFSET", 3, "0.0")), "onCmdExecuterSuccessful");
    EXPECT_EQ(runFile(*m_host, "tension.xml", check("EBY_THREAD_TENSION", 3, "0.4")), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hostlinkbb
