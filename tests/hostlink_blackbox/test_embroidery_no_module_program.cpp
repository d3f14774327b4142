// The stitch-out asked for without the embroidery module, as a user works the panel: the machine started without the
// module, or with it and the module then taken off with the switch of the panel's "Module and hoops" card. The
// screen says that no module is attached, in red above the request to attach it, and goes back to the edit view as it
// was, from where the stitch-out key answers the same again: nothing waits for a module that is not there.
#include "EmbroideryEditView.h"
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace hostlinkbb {
namespace {

constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";
using namespace embroidery;

// The message's two lines on the screen.
const CMachineScreen::SBox kFirstLine{40, 60, 440, 110};
const CMachineScreen::SBox kSecondLine{40, 120, 440, 170};
constexpr const char* kNoModuleMode = "CUICEbyControl: mode 9";
constexpr const char* kEditMode = "CUICEbyControl: mode 6";
constexpr const char* kDetectMode = "CUICEbyControl: mode 10";

class EmbroideryNoModuleProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4 UICEby=4 CMsgPFEItemValueChanged=4"); }
    bool startProgram()
    {
        m_host = startAndConnect({2, 5, 6, 85});
        return m_host != nullptr && m_link.run().waitForLine(kStartLine);
    }
    bool tapWindow(int x, int y) { return HostLinkProgramTest::tapWindow(*m_host, x, y); }
    // The embroidery key (unless the machine started in embroidery), the hoop "Medor" when the module is
    // attached, and the square of "Motifs" chosen: the edit view, at rest.
    void openEditView(bool inEmbroidery, bool chooseHoop)
    {
        // The key works once the machine is in its first mode.
        ASSERT_EQ(awaitMode(*m_host, inEmbroidery ? "Embroidery" : "Sewing"), "onCmdExecuterSuccessful");
        if (!inEmbroidery) {
            ASSERT_TRUE(tapWindow(kEmbroideryKeyX, kEmbroideryKeyY));
        }
        ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
        if (chooseHoop) {
            ASSERT_TRUE(putOnHoop(m_link.run(), *m_host, kHoopCardX, kHoopCardY, kMedorHoopX, kMedorHoopY, 2));
        }
        m_screen = std::make_unique<CMachineScreen>(*m_host);
        ASSERT_NO_FATAL_FAILURE(chooseMotif(*m_screen, 0));
        ASSERT_TRUE(m_link.run().waitForLine(kEditMode));
        ASSERT_TRUE(m_screen->waitForLeaving(VXK_PROGRAM_REF_DIR, "embroidery_design_motifs.png"));
    }
    // The stitch-out key tapped in the edit view: the message that no module is attached, then the edit view again
    // as it was shown before (`editView`).
    void expectNoModuleMessage(const hostlink::SSnapshot& editView)
    {
        const std::size_t messages = linesWith(kNoModuleMode);
        const std::size_t edits = linesWith(kEditMode);
        ASSERT_TRUE(m_screen->tap(kStitchOutX, kStitchOutY));
        ASSERT_EQ(m_link.run().waitForLines(kNoModuleMode, messages + 1), messages + 1);
        // The first line in red, the second in black, where the edit view has neither.
        std::optional<hostlink::SSnapshot> message;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < until) {
            message = m_screen->snapshot();
            ASSERT_TRUE(message.has_value());
            if (!CMachineScreen::boxOf(*message, kFirstLine, isRed).empty()) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const CMachineScreen::SBox red = CMachineScreen::boxOf(*message, kFirstLine, isRed);
        EXPECT_FALSE(red.empty()) << "no red first line";
        EXPECT_GT(red.right - red.left, 150) << "a short first line";
        EXPECT_FALSE(CMachineScreen::boxOf(*message, kSecondLine, isBlack).empty()) << "no second line";
        EXPECT_TRUE(CMachineScreen::boxOf(editView, kFirstLine, isRed).empty());

        // A while later the edit view is back, as it was; the module was never asked for its hoop.
        ASSERT_EQ(m_link.run().waitForLines(kEditMode, edits + 1, std::chrono::seconds(10)), edits + 1);
        EXPECT_TRUE(awaitScreen(editView));
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find(kDetectMode), std::string::npos) << line;
        }
    }
    // Started with the module (in embroidery), the edit view opened, and the module then taken off with the switch
    // of the card, still shown; `editView` is the edit view then.
    void takeTheModuleOffInTheEditView(std::optional<hostlink::SSnapshot>& editView)
    {
        attachModule();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(startProgram());
        openEditView(true, true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(tapWindow(kModuleSwitchX, kModuleSwitchY));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        editView = m_screen->snapshot();
        ASSERT_TRUE(editView.has_value());
    }
    // Whether the screen shows `expected` again within a few seconds.
    bool awaitScreen(const hostlink::SSnapshot& expected)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            const std::optional<hostlink::SSnapshot> now = m_screen->snapshot();
            if (now.has_value() &&
                CMachineScreen::differences(expected, *now, CMachineScreen::SBox{0, 0, 480, 272}).empty()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    static bool isRed(std::uint32_t colour)
    {
        return (colour >> 16) > 0xC0 && ((colour >> 8) & 0xFF) < 0x50 && (colour & 0xFF) < 0x50;
    }
    static bool isBlack(std::uint32_t colour) { return colour == 0; }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::unique_ptr<CMachineScreen> m_screen;
};

TEST_F(EmbroideryNoModuleProgram, startedWithoutTheModule_theStitchOutKeySaysSo_andTheEditViewComesBack)
{
    ASSERT_TRUE(startProgram());
    openEditView(false, false);
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<hostlink::SSnapshot> editView = m_screen->snapshot();
    ASSERT_TRUE(editView.has_value());
    expectNoModuleMessage(*editView);
    ASSERT_FALSE(HasFatalFailure());
    // The machine goes on: the same key answers the same.
    expectNoModuleMessage(*editView);
}

TEST_F(EmbroideryNoModuleProgram, theModuleTakenOffInEmbroidery_theStitchOutKeySaysSo_andTheEditViewComesBack)
{
    std::optional<hostlink::SSnapshot> editView;
    takeTheModuleOffInTheEditView(editView);
    ASSERT_FALSE(HasFatalFailure());
    expectNoModuleMessage(*editView);
}

// The module put back on the panel while the message shows: the edit view comes back at once, long before the
// message's time is up, and the stitch-out key then detects the hoop.
TEST_F(EmbroideryNoModuleProgram, theModulePutBackWhileTheMessageShows_theEditViewComesBackAtOnce)
{
    std::optional<hostlink::SSnapshot> editView;
    takeTheModuleOffInTheEditView(editView);
    ASSERT_FALSE(HasFatalFailure());
    const std::size_t edits = linesWith(kEditMode);
    ASSERT_TRUE(m_screen->tap(kStitchOutX, kStitchOutY));
    ASSERT_TRUE(m_link.run().waitForLine(kNoModuleMode));
    ASSERT_TRUE(awaitNoModuleMessage(*m_screen));
    const auto shown = std::chrono::steady_clock::now();
    ASSERT_TRUE(tapWindow(kModuleSwitchX, kModuleSwitchY));
    ASSERT_EQ(m_link.run().waitForLines(kEditMode, edits + 1, std::chrono::seconds(10)), edits + 1);
    // The message's own time is 4 s.
    EXPECT_LT(std::chrono::steady_clock::now() - shown, std::chrono::milliseconds(3000));
    EXPECT_TRUE(awaitScreen(*editView));

    ASSERT_TRUE(m_screen->tap(kStitchOutX, kStitchOutY));
    EXPECT_TRUE(m_link.run().waitForLine(kDetectMode, std::chrono::seconds(10)));
}

}  // namespace
}  // namespace hostlinkbb
