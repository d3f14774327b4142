// The lettering in the running program, the embroidery module attached: the design choice shows the machine's
// folders and the fonts in "EbyAlphabets"; a font tapped asks for a word on the keyboard, and the word typed
// there is laid out with the font and shown in the hoop.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

// The design choice's tiles (102 pixels square from (11, 48)): the first one's middle.
constexpr int kFirstTileX = 62;
constexpr int kFirstTileY = 99;

// The keyboard: its keys 50 x 40 pixels, 42 pixels from row to row, from
// (15, 52); below them the mode keys (the small letters' second) and the
// confirmation.
constexpr int keyX(int column)
{
    return 15 + 50 * column + 25;
}
constexpr int keyY(int row)
{
    return 52 + 42 * row + 20;
}
constexpr int kSmallLettersX = 127;
constexpr int kConfirmX = 427;
constexpr int kModeKeysY = 241;

class EmbroideryLetteringProgram : public HostLinkProgramTest {
protected:
    // Waits for a line holding `text` written after the first `after` lines.
    bool waitForNewLine(const std::string& text, std::size_t after)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::vector<std::string> lines = m_link.run().lines();
            for (std::size_t index = after; index < lines.size(); ++index) {
                if (lines[index].find(text) != std::string::npos) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4 UICEby=4"); }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }
    std::vector<std::string> complaints()
    {
        std::vector<std::string> found;
        for (const std::string& line : m_link.run().lines()) {
            // A mode change tried before the mode master's first mode is refused and tried again.
            const bool early = line.find("the current SubMode is not known yet!") != std::string::npos;
            if ((!early && line.find("/Error/") != std::string::npos) ||
                line.find("/FatalError/") != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(EmbroideryLetteringProgram, aWordTypedForAShippedFont_isLaidOutInTheHoop)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    m_host = startAndConnectOnceStarted({2, 6, 85});
    ASSERT_NE(m_host, nullptr);
    ASSERT_EQ(changeRunMode(*m_host, "Embroidery"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));
    // The machine's source button, then its first folder, "EbyAlphabets": the three fonts.
    ASSERT_TRUE(screen.tap(212, 22));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_folders.png"));
    ASSERT_TRUE(screen.tap(kFirstTileX, kFirstTileY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_lettering_fonts.png"));
    // Each font's tile shows a word set in it, letters of a readable size: its drawing below the tile's number is
    // more than a quarter of the tile high and half of it wide (not the whole alphabet in one thin line).
    {
        const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
        ASSERT_TRUE(shot.has_value());
        for (int tile = 0; tile < 3; ++tile) {
            SCOPED_TRACE(tile);
            const int left = 11 + 102 * tile;
            const CMachineScreen::SBox drawn =
                CMachineScreen::boxOf(*shot, {left + 4, 48 + 22, left + 98, 48 + 98}, [](std::uint32_t colour) {
                    return (colour >> 16) < 0x80 && ((colour >> 8) & 0xFF) < 0x80 && (colour & 0xFF) < 0x80;
                });
            ASSERT_FALSE(drawn.empty());
            EXPECT_GT(drawn.bottom - drawn.top, 102 / 4);
            EXPECT_GT(drawn.right - drawn.left, 102 / 2);
        }
    }
    // The first font asks for its text on the keyboard.
    ASSERT_TRUE(screen.tap(kFirstTileX, kFirstTileY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_lettering_keyboard.png"));
    // "H" of the capitals, the small letters' key, "i"; the word in the input line.
    ASSERT_TRUE(screen.tap(keyX(7), keyY(0)));
    ASSERT_TRUE(screen.tap(kSmallLettersX, kModeKeysY));
    ASSERT_TRUE(screen.tap(keyX(8), keyY(0)));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_lettering_typed.png"));
    // Confirmed: the word laid out with the font is taken over (28) and edited (6) in the hoop.
    const std::size_t before = m_link.run().lines().size();
    ASSERT_TRUE(screen.tap(kConfirmX, kModeKeysY));
    ASSERT_TRUE(waitForNewLine("CUICEbyControl: mode 6", before));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_lettering_in_hoop.png"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hostlinkbb
