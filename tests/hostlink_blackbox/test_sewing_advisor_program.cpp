// The sewing window's stitch advisor in the running program: reached from the panel's setup key and the home screen's advisor button, or by a host script changing to the advisor sub-mode, the advisor fills the screen with the shipped file's three fabrics, a tap on a fabric shows its recommendation card, a technique confirmed loads its pattern and sets its settings back in sewing; and the close button returns to sewing.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

namespace hostlinkbb {
namespace {

class SewingAdvisorProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        HostLinkProgramTest::SetUp();
        // The sewing screen's loads and the sewing worker's supply are traced.
        m_link.run().writeTraceLevels(
            "SWC=4 CMsgSWCLoadNewCombination=4 CMsgSWCResetStitchSettings=4 "
            "CMsgPARChangeParameter=4");
    }
    // Sewing (run mode 0) in the advisor sub-mode. Right after the start the
    // mode master may not know the sub-mode yet: tried again for a while.
    // Listens to parameter `id` on channel 1 and waits until a notice ("4 <id> <value>" after a 16-bit length)
    // tells `value`; the last value told, or "no notice".
    static std::string awaitValue(hostlink::CHostLinkClient& host, std::int32_t id, const std::string& value)
    {
        if (!host.sendMessage(1, hostlink::encodeLongs({1, id}))) {
            return "not sent";
        }
        const std::string head = "4 " + std::to_string(id) + " ";
        std::string told = "no notice";
        const auto deadline = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(15));
        while (told != value && std::chrono::steady_clock::now() < deadline) {
            const std::optional<std::string> received = host.receiveMessageOn(1, kReplyLimitMs);
            if (received.has_value() && received->size() >= 2 && received->substr(2).starts_with(head)) {
                told = received->substr(2 + head.size());
            }
        }
        return told;
    }
    static bool key(hostlink::CHostLinkClient& host, int code, bool pressed)
    {
        return inject(host, "CMsgUICSimKeyStateChanged",
                      "<KeyCode>" + std::to_string(code) + " </KeyCode><PressedState>" + (pressed ? "1" : "0") +
                          " </PressedState>");
    }
    std::string enterAdvisor(hostlink::CHostLinkClient& host)
    {
        const std::string change =
            testsupport::element("CCmdMACChangeSystemMode", "<RunMode>Sewing</RunMode><SubMode>Advisor</SubMode>");
        std::string result;
        for (int attempt = 0; attempt < 20; ++attempt) {
            result = runFile(host, "advisor.xml", change);
            if (result == "onCmdExecuterSuccessful") {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return result;
    }
};

TEST_F(SewingAdvisorProgram, theAdvisorSubMode_showsTheFabrics_aConfirmedTechniqueLoadsItsPatternAndSettings)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6, 85}, {1});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));

    ASSERT_EQ(enterAdvisor(*host), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_advisor_fabrics.png"));

    // The third fabric (heavy woven), at (239, 53, 116, 65) on the screen.
    ASSERT_TRUE(screen.tap(297, 85));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_advisor_recommendations.png"));

    // Its seam (the first technique, at (16, 53, 72, 65)), then confirm
    // (385, 218, 82, 44): the advisor asks for the technique's pattern 3 and
    // leaves for sewing; once the pattern is loaded and 600 ms later, the
    // stitch settings are reset and its settings follow.
    ASSERT_TRUE(screen.tap(52, 85));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_advisor_technique.png"));
    const auto loads = [this] {
        std::size_t count = 0;
        for (const std::string& line : m_link.run().lines()) {
            count += line.find("CMsgSWCLoadNewCombination/Info/Out>") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    const std::size_t before = loads();
    ASSERT_TRUE(screen.tap(426, 240));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (loads() == before && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_GT(loads(), before) << "the technique's pattern is not loaded";
    // The sewing worker starts its supply again after that load.
    const auto supplied = [this, before] {
        std::size_t seen = 0;
        for (const std::string& line : m_link.run().lines()) {
            if (line.find("CMsgSWCLoadNewCombination/Info/Out>") != std::string::npos) {
                ++seen;
            } else if (seen > before && line.find("CSwcSewingWorkerDualLayerCoords::doForceProcessTrigger() delayed") !=
                                            std::string::npos) {
                return true;
            }
        }
        return false;
    };
    while (!supplied() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(supplied()) << "no supply after the technique's pattern";
    // Then the stitch settings are reset and the technique's settings asked for.
    EXPECT_TRUE(m_link.run().waitForLine("CMsgSWCResetStitchSettings/Info/Out>"));
    // The tension its owner took is the technique's (the pattern's own is 0.45).
    constexpr std::int32_t kTension = 14;  // SEW_THREAD_TENSION
    EXPECT_EQ(awaitValue(*host, kTension, "0.600000"), "0.600000");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_advisor_applied.png"));
}

TEST_F(SewingAdvisorProgram, theCloseButton_returnsToSewingWithoutApplying)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6, 85}, {1});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_EQ(enterAdvisor(*host), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_advisor_fabrics.png"));
    // Close (437, 2, 39, 39): back to the run mode the machine came from.
    ASSERT_TRUE(screen.tap(456, 21));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

// A user with the feed dog lowered (the panel's button) asks the advisor: the panel's setup key shows the home
// screen, whose advisor button (240, 20, 95, 60 in the menu at 0, 172) opens the sewing advisor; the heavy woven
// fabric's seam recommends the straight stitch (3) with the tension 0.6 (the stitch's own is 0.45) and the feed dog
// up, and confirmed, the machine takes what it can set: the sewing controller sews pattern 3, the tension is 0.6;
// the feed dog stays down, as only its lever moves it.
TEST_F(SewingAdvisorProgram, fromTheHomeScreen_theConfirmedRecommendationSetsThePatternAndTension_notTheFeedDog)
{
    constexpr std::int32_t kTension = 14;            // SEW_THREAD_TENSION
    constexpr std::int32_t kCombinationNumber = 43;  // SEW_COMBINATION_NUMBER
    constexpr std::int32_t kFeedDogUp = 55;          // VXK_FEED_DOG_IS_UP
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6, 85}, {1});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, kFeedDogUp})));
    ASSERT_TRUE(inject(*host, "CMsgPFEChangeItemValue", "<itemId>\"FeeddogSensor\"</itemId><value>0 </value>"));
    ASSERT_EQ(awaitValue(*host, kFeedDogUp, "0"), "0");

    ASSERT_TRUE(key(*host, 507, true));
    ASSERT_TRUE(key(*host, 507, false));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_home.png"));
    ASSERT_TRUE(screen.tap(240 + 47, 172 + 20 + 30));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_advisor_fabrics.png"));
    ASSERT_TRUE(screen.tap(297, 85));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_advisor_recommendations.png"));
    ASSERT_TRUE(screen.tap(52, 85));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_advisor_technique.png"));
    ASSERT_TRUE(screen.tap(426, 240));

    EXPECT_EQ(awaitValue(*host, kCombinationNumber, "3"), "3");
    EXPECT_EQ(awaitValue(*host, kTension, "0.600000"), "0.600000");
    // The feed dog is where its lever holds it: the recommendation does not raise it.
    EXPECT_EQ(awaitValue(*host, kFeedDogUp, "1"), "0");
}

}  // namespace
}  // namespace hostlinkbb
