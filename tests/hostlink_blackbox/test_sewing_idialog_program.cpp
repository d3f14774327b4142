// The pattern i-dialog in the running program: the middle panel's i button opens it on the right-hand deck, and each
// tap on the function grid's mirror cell turns the pattern's `SEW_PATTERN_MIRROR_HORIZONTAL` over (watched over the
// host link's parameter notifications).
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

constexpr std::int32_t kMirrorHorizontal = 34;  // SEW_PATTERN_MIRROR_HORIZONTAL
constexpr int kBool = 1;
// The middle panel's i button: the panel at x 44, its right column deck at
// (139, 43), the button deck at (1, 4), 47 square.
constexpr int kIButtonX = 44 + 139 + 1 + 23;
constexpr int kIButtonY = 43 + 4 + 23;
// The mirror cell, the first of the function grid's second row: the
// i-dialog's card at x 235, the cell 72 across and 97 down in it, 52 x 48.
constexpr int kMirrorX = 235 + 72 + 26;
constexpr int kMirrorY = 97 + 24;

class SewingIDialogProgram : public SwcSewingProgramTest {
protected:
    void SetUp() override
    {
        SwcSewingProgramTest::SetUp();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(CHostLinkRun::waitForChannel(*m_host, 85));
    }
    std::vector<std::int32_t> notifiedIds() const override { return {kMirrorHorizontal}; }
    std::vector<std::string> subscriptions() const override { return {}; }

    const std::vector<std::string>& mirrors() { return m_texts[kMirrorHorizontal]; }
};

// The shipped patterns carry no mirror: the seam loaded by the host holds its
// own (off), so the mirror cell applies.
TEST_F(SewingIDialogProgram, theIButtonOpensTheIDialog_eachTapOnTheMirrorCellTurnsTheMirrorOver)
{
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(loadCombination(seamMessage(zigzag(), parameterProperty({{kMirrorHorizontal, kBool, "0", "0", "1"}}))));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kMirrorHorizontal) == "0"; }))
        << ::testing::PrintToString(mirrors());

    // The i button opens the dialog on its function page and leaves the mirror.
    ASSERT_TRUE(screen.tap(kIButtonX, kIButtonY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_idialog_mirror_off.png"));
    listen(300);
    EXPECT_EQ(mirrors(), (std::vector<std::string>{"0"}));

    // Each tap once the last one's change has come back: on, off.
    ASSERT_TRUE(screen.tap(kMirrorX, kMirrorY));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kMirrorHorizontal) == "1"; }))
        << ::testing::PrintToString(mirrors());
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_idialog_mirror_on.png"));
    ASSERT_TRUE(screen.tap(kMirrorX, kMirrorY));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kMirrorHorizontal) == "0"; }))
        << ::testing::PrintToString(mirrors());
    listen(300);
    EXPECT_EQ(mirrors(), (std::vector<std::string>{"0", "1", "0"}));
}

}  // namespace
}  // namespace hostlinkbb
