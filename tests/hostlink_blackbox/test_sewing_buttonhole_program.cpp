// A buttonhole chosen on the sewing screen of the shipped machine: the screens hear of its manual length control,
// and the pattern i-dialog offers what a buttonhole has (its length control and its slit, whose button opens the
// slit's page).
#include "ScreenLayout.h"
#include "SewingScreenProgramTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

constexpr std::int32_t kLengthControlMode = 82;   // SEW_LENGTH_CONTROL_MODE
constexpr std::int32_t kCuttingSpaceWidth = 128;  // SEW_PATTERN_CUTTING_SPACE_WIDTH
constexpr const char* kManual = "4";
constexpr int kStandardButtonhole = 51;
// The middle panel's i button: the panel at x 44, its right column deck at (139, 43), the button deck at (1, 4).
constexpr int kIButtonX = 44 + 139 + 1 + 23;
constexpr int kIButtonY = 43 + 4 + 23;
// The function grid's first cell of its second row, where a buttonhole's slit lies over the mirror: the
// i-dialog's card at x 235, the cell 74 across and 100 down in it, 52 x 48.
constexpr int kSlitX = 235 + 74 + 26;
constexpr int kSlitY = 100 + 24;
// The middle panel's drawing of the pattern, whose stitches are shaded as they are drawn in: left out of the
// comparisons, which look at the i-dialog.
const std::vector<SScreenArea> kDrawing = {{110, 55, 70, 80}};

class SewingButtonholeProgram : public SewingScreenProgramTest {
protected:
    std::vector<std::int32_t> notifiedIds() const override
    {
        std::vector<std::int32_t> ids = SewingScreenProgramTest::notifiedIds();
        ids.insert(ids.end(), {kLengthControlMode, kCuttingSpaceWidth});
        return ids;
    }
    void SetUp() override
    {
        SewingScreenProgramTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m_screen = std::make_unique<CMachineScreen>(*m_host);
        ASSERT_TRUE(m_screen->snapshot().has_value());
    }

    std::unique_ptr<CMachineScreen> m_screen;
};

TEST_F(SewingButtonholeProgram, theStandardButtonhole_bringsManualLengthControl_andTheIDialogsSlitOpensItsPage)
{
    ASSERT_NO_FATAL_FAILURE(chooseByNumber(*m_screen, "Buttonhole", kStandardButtonhole));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kLengthControlMode) == kManual; }))
        << ::testing::PrintToString(m_texts[kLengthControlMode]);
    // The slit's width is notified on its own; it may follow the length control.
    EXPECT_TRUE(listenUntil([this] { return lastValue(kCuttingSpaceWidth).substr(0, 3) == "0.4"; }))
        << ::testing::PrintToString(m_texts[kCuttingSpaceWidth]);

    // The keypad is left by the category's tab; the i button opens the dialog with the length control's column
    // and the slit enabled.
    ASSERT_TRUE(m_screen->tap(kTabX, tabY("Buttonhole")));
    ASSERT_TRUE(awaitScreenArea(*m_screen, "stitch_selection_search_button.png", kSearchButton));
    ASSERT_TRUE(m_screen->tap(kIButtonX, kIButtonY));
    ASSERT_TRUE(
        m_screen->waitFor(VXK_PROGRAM_REF_DIR, "sewing_idialog_buttonhole.png", CMachineScreen::kHeight, kDrawing));
    // The slit's width, written in black over the top of its key, stands apart from the key's dark buttonhole.
    const std::optional<hostlink::SSnapshot> shot = m_screen->snapshot();
    ASSERT_TRUE(shot.has_value());
    EXPECT_TRUE(textClearOfPicture(
        *shot, {kSlitX - 26, kSlitY - 24, kSlitX + 26, kSlitY + 24}, [](std::uint32_t c) { return c == 0x000000u; },
        [](std::uint32_t c) { return lightness(c) < 0x60; }));
    ASSERT_TRUE(m_screen->tap(kSlitX, kSlitY));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "sewing_idialog_buttonhole_slit.png", CMachineScreen::kHeight,
                                  kDrawing));
}

}  // namespace
}  // namespace hostlinkbb
