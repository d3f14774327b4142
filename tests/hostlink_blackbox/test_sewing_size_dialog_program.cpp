// The sewing screen's width dialog in the running program: a tap on the middle panel's width readout opens it on the right-hand deck, each tap on its plus key raises the pattern's `SEW_SCALE_X` by 0.01 (watched over the host link's parameter notifications), and the slider's handle moves with the scale.
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

constexpr std::int32_t kScaleX = 215;  // SEW_SCALE_X
constexpr int kFloat = 3;
// The middle panel's width readout (72, 18, 56, 16 in the panel at x 44).
constexpr int kReadoutLeft = 44 + 72;
constexpr int kReadoutTop = 18;
constexpr int kReadoutX = kReadoutLeft + 28;
constexpr int kReadoutY = kReadoutTop + 8;
// The width dialog: right-hand deck 232, card 3, content 14 across and 43
// down; plus (164, 6, 52, 48) and the slider scale (4, 58, 210, 102) in it.
constexpr int kContentX = 232 + 3 + 14;
constexpr int kContentY = 43;
constexpr int kPlusX = kContentX + 164 + 26;
constexpr int kPlusY = kContentY + 6 + 24;
constexpr int kScaleLeft = kContentX + 4;
constexpr int kScaleTop = kContentY + 58;
constexpr int kScaleRight = kScaleLeft + 210;
constexpr int kScaleBottom = kScaleTop + 102;

class SewingSizeDialogProgram : public SwcSewingProgramTest {
protected:
    void SetUp() override
    {
        SwcSewingProgramTest::SetUp();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(CHostLinkRun::waitForChannel(*m_host, 85));
    }
    std::vector<std::int32_t> notifiedIds() const override { return {kScaleX}; }
    std::vector<std::string> subscriptions() const override { return {}; }

    // The last notified scale as a number (-1 before any).
    double scale() { return lastValue(kScaleX).empty() ? -1.0 : std::atof(lastValue(kScaleX).c_str()); }
};

using SBox = CMachineScreen::SBox;

TEST_F(SewingSizeDialogProgram, theWidthReadoutOpensTheWidthDialog_threePlusTapsRaiseTheScaleBy003_theHandleMoves)
{
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(inject("<Message TYPE=\"CMsgSWCSelectPattern\"><Nr>2 </Nr></Message>"));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_middle_pattern.png"));
    // Half the pattern's width, asked by the host, leaves room above.
    ASSERT_EQ(runFile("scale.xml", element("CCmdPARChangeParameter", "<ParamName>SEW_SCALE_X</ParamName>" +
                                                                         variant("ParamValue", kFloat, "0.5"))),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(listenUntil([this] { return lastValue(kScaleX) == "0.500000"; }))
        << ::testing::PrintToString(m_texts[kScaleX]);

    ASSERT_TRUE(screen.tap(kReadoutX, kReadoutY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_width_dialog_half.png"));
    const std::optional<hostlink::SSnapshot> before = screen.snapshot();
    ASSERT_TRUE(before.has_value());

    // Each tap once the last one's change has come back.
    for (int tap = 1; tap <= 3; ++tap) {
        const double expected = 0.5 + 0.01 * tap;
        ASSERT_TRUE(screen.tap(kPlusX, kPlusY)) << tap;
        ASSERT_TRUE(listenUntil([&] { return std::abs(scale() - expected) < 0.001; }))
            << tap << ": " << ::testing::PrintToString(m_texts[kScaleX]);
    }
    EXPECT_NEAR(scale(), 0.53, 0.001);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_width_dialog_raised.png"));
    const std::optional<hostlink::SSnapshot> after = screen.snapshot();
    ASSERT_TRUE(after.has_value());
    // On the right-hand deck nothing changed beyond the dialog's editor, in
    // the middle panel nothing beyond the width readout; on the slider scale
    // only the handle (43 wide) moved, by 0.03 of the 168-pixel bar.
    const SBox right =
        CMachineScreen::differences(*before, *after, {232, 0, CMachineScreen::kWidth, CMachineScreen::kHeight});
    ASSERT_FALSE(right.empty());
    EXPECT_GE(right.left, kContentX);
    EXPECT_GE(right.top, kContentY);
    EXPECT_LE(right.right, kScaleRight);
    EXPECT_LE(right.bottom, kScaleBottom);
    const SBox left = CMachineScreen::differences(*before, *after, {0, 0, 232, CMachineScreen::kHeight});
    ASSERT_FALSE(left.empty());
    EXPECT_GE(left.left, kReadoutLeft);
    EXPECT_GE(left.top, kReadoutTop);
    EXPECT_LE(left.right, kReadoutLeft + 56);
    EXPECT_LE(left.bottom, kReadoutTop + 16);
    const SBox handle =
        CMachineScreen::differences(*before, *after, {kScaleLeft, kScaleTop, kScaleRight, kScaleBottom});
    ASSERT_FALSE(handle.empty());
    EXPECT_LE(handle.right - handle.left, 43 + 6);
}

}  // namespace
}  // namespace hostlinkbb
