// The embroidery window's presser-foot card in the running program on the shipped data, the embroidery module attached:
// the card lists the feet of the hoop in use with the one recommended for it, and a foot touched there becomes the
// machine's foot (its foot set is applied, the foot in use is kept) and shows as chosen.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "ParameterNotices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

// The design the machine comes with, in the user designs' "Motifs" folder.
constexpr const char* kShippedDesign = "Motifs/SQUARE.EXP";
constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";
// The side panel's presser-foot button (0, 45, 54, 44).
constexpr int kFootButtonX = 24;
constexpr int kFootButtonY = 45 + 22;
// The foot grid: the content panel at x 48, the card's deck at (8, 0), the
// grid's panel at (5, 43); its first row begins 4 + 202 pixels in, 6 down,
// items 97 square and 2 apart.
constexpr int kGridX = 48 + 8 + 5;
constexpr int kGridY = 43;
constexpr int kFirstItemX = kGridX + 4 + 202 + 48;
constexpr int kSecondItemX = kFirstItemX + 97 + 2;
constexpr int kItemY = kGridY + 6 + 48;
// The recommended foot's button (7, 9, 190, 91) in the grid's panel.
constexpr int kRecommendedX = kGridX + 7 + 95;
constexpr int kRecommendedY = kGridY + 9 + 45;
// The simulator panel, in its window: the module and hoops card of the information area, and the "Small" hoop on it.
constexpr int kHoopCardX = 1049;
constexpr int kHoopCardY = 650;
constexpr int kSmallHoopX = 562;
constexpr int kSmallHoopY = 645;
// The stitch-out key at the bottom of the edit view's menu bar.
constexpr int kStitchOutX = 455;
constexpr int kStitchOutY = 235;

class EmbroideryFootCardProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4 UICEby=4 CMsgPFEItemValueChanged=4"); }
    static std::string awaitValue(hostlink::CHostLinkClient& host, std::int32_t id, const std::string& wanted)
    {
        return notices::awaitText(host, id, CMachineScreen::kWaitMs, wanted);
    }
    static std::string listen(hostlink::CHostLinkClient& host, std::int32_t id, const std::string& wanted)
    {
        return notices::listen(host, id) ? awaitValue(host, id, wanted) : "not asked";
    }
    // The program started with the module attached, in embroidery with the shipped design in the edit view.
    std::unique_ptr<hostlink::CHostLinkClient> startEditing()
    {
        attachModule();
        if (::testing::Test::HasFatalFailure() || !m_link.start() || !m_link.run().waitForLine(kStartLine)) {
            ADD_FAILURE() << "the program did not start";
            return nullptr;
        }
        std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
        if (host == nullptr || !awaitChannels(*host, {1, 2, 85})) {
            ADD_FAILURE() << "no host link";
            return nullptr;
        }
        host->keepMessagesOf(1);
        if (awaitMode(*host, "Embroidery") != "onCmdExecuterSuccessful" ||
            !m_link.run().waitForLine("CUICEbyControl: mode 0") ||
            runFile(*host, "load.xml",
                    "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>") !=
                "onCmdExecuterSuccessful" ||
            !m_link.run().waitForLine("CUICEbyControl: mode 6")) {
            ADD_FAILURE() << "the shipped design is not being edited";
            return nullptr;
        }
        return host;
    }
};

// The hoop the module has on at the start, "Medium", is used with the feet
// "26" and "40C" (701), "26" recommended (217) and "40C" the alternative
// (218); the foot in use is "A" (50). Touching "26", then "40C": each becomes
// the chosen foot (350), the foot in use (50) and is drawn chosen on the card.
// The side panel's foot button is reached from the editing view of the
// shipped design.
TEST_F(EmbroideryFootCardProgram, aTouchedFoot_becomesTheMachinesFoot_andShowsChosen)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnectOnceStarted({1, 2, 85});
    ASSERT_NE(host, nullptr);
    host->keepMessagesOf(1);
    ASSERT_EQ(awaitMode(*host, "Embroidery"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    ASSERT_EQ(runFile(*host, "load.xml",
                      "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    EXPECT_EQ(listen(*host, 701, "26,40C"), "26,40C");
    EXPECT_EQ(listen(*host, 217, "26"), "26");
    EXPECT_EQ(listen(*host, 218, "40C"), "40C");
    EXPECT_EQ(listen(*host, 50, "A"), "A");
    ASSERT_TRUE(notices::listen(*host, 350));

    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    ASSERT_TRUE(screen.tap(kFootButtonX, kFootButtonY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_foot_card.png"));

    struct SChoice {
        int x;
        const char* foot;
        const char* reference;
    };
    for (const SChoice& choice : {SChoice{kFirstItemX, "26", "embroidery_foot_card_26.png"},
                                  SChoice{kSecondItemX, "40C", "embroidery_foot_card_40C.png"}}) {
        SCOPED_TRACE(choice.foot);
        ASSERT_TRUE(screen.tap(choice.x, kItemY));
        EXPECT_EQ(awaitValue(*host, 350, choice.foot), choice.foot);
        EXPECT_EQ(listen(*host, 50, choice.foot), choice.foot);
        EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, choice.reference));
    }
}

// The "Small" hoop put on the module from the panel: the stitch-out key has
// the machine detect it, and the foot card then lists the one foot that hoop
// is used with, "26", recommended as well, with no alternative; touching the
// recommended foot's button makes it the machine's foot.
TEST_F(EmbroideryFootCardProgram, aHoopPutOnFromThePanel_listsItsFeetOnTheCard_andItsFootIsRecommended)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startEditing();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(listen(*host, 701, "26,40C"), "26,40C");
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    ASSERT_TRUE(putOnHoop(m_link.run(), *host, kHoopCardX, kHoopCardY, kSmallHoopX, kSmallHoopY, 13));
    ASSERT_TRUE(screen.tap(kStitchOutX, kStitchOutY));
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 7"));
    EXPECT_EQ(listen(*host, 701, "26"), "26");
    EXPECT_EQ(listen(*host, 217, "26"), "26");
    EXPECT_EQ(listen(*host, 218, ""), "");
    ASSERT_TRUE(screen.tap(kFootButtonX, kFootButtonY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_foot_card_small_hoop.png"));

    ASSERT_TRUE(notices::listen(*host, 350));
    ASSERT_TRUE(screen.tap(kRecommendedX, kRecommendedY));
    EXPECT_EQ(awaitValue(*host, 350, "26"), "26");
    EXPECT_EQ(listen(*host, 50, "26"), "26");
}

}  // namespace
}  // namespace hostlinkbb
