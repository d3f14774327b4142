// The user's own stitch in the running program: a stitch file on the storage stick "SEW_PC_CARD" is listed with
// its preview beside the shipped sewing files, and chosen on the single-pattern card's stick card it fills the
// stitch editor, which hands it to the sewing controller (the supply starts again, the sewing screen shows it)
// and keeps it as "seamcrafter.usd" in the data directory.
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace hostlinkbb {
namespace {

namespace fs = std::filesystem;
using namespace sewing;

class UserStitchProgram : public SwcSewingProgramTest {
protected:
    std::vector<std::int32_t> notifiedIds() const override { return {}; }
    std::vector<std::string> subscriptions() const override { return {}; }

    // The sewing screen's selection card (x 232) enlarges with its button
    // (0, 111); the full-screen card's sixth tab (432, 225) shows the
    // personal memory's file menu, whose first entry (at 139, 49 on the
    // screen) its contents with the source switch (223, 4): the stick is its
    // second button.
    static constexpr int kEnlargeX = 232 + 9;
    static constexpr int kEnlargeY = 111 + 25;
    static constexpr int kPersonalTabX = 432 + 24;
    static constexpr int kPersonalTabY = 225 + 18;
    static constexpr int kBrowseX = 139 + 83;
    static constexpr int kBrowseY = 49 + 24;
    static constexpr int kStickX = 223 + 55 + 27;
    static constexpr int kStickY = 4 + 18;
    // The stick card's list (13, 43): the first entry.
    static constexpr int kFirstEntryX = 13 + 50;
    static constexpr int kFirstEntryY = 43 + 50;

    // From the sewing screen, the personal memory's contents on the stick: the stick card's list.
    void showTheStick(CMachineScreen& screen)
    {
        ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "stitch_selection_practical.png"));
        ASSERT_TRUE(screen.tap(kEnlargeX, kEnlargeY));
        ASSERT_TRUE(screen.tap(kPersonalTabX, kPersonalTabY));
        ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "user_stitch_file_menu.png"));
        ASSERT_TRUE(screen.tap(kBrowseX, kBrowseY));
        ASSERT_TRUE(screen.tap(kStickX, kStickY));
    }

    // The shipped letter titled `title` copied from the data directory onto the stick as `name`.
    void copyTheLetterToTheStick(const std::string& title, const std::string& name)
    {
        const fs::path data = m_link.run().dataDirectory();
        fs::path letter;
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().filename().string().rfind("SewAlphabets", 0) == 0 &&
                testsupport::readFile(entry.path()).find("<Title>" + title + "</Title>") != std::string::npos) {
                letter = entry.path();
            }
        }
        ASSERT_FALSE(letter.empty()) << title;
        fs::copy_file(letter, data / "SEW_PC_CARD" / name);
    }

    static bool thread(std::uint32_t rgb) { return static_cast<int>(rgb & 0xFF) - static_cast<int>(rgb >> 16) > 40; }

    // The shipped letter titled `title` copied onto the stick as `name`, listed there first (the names of the stick's
    // other files follow it): the screen once its picture is drawn, and the box of that picture's ink.
    void showTheLetterOnTheStick(const std::string& title, const std::string& name,
                                 std::optional<hostlink::SSnapshot>& shot, CMachineScreen::SBox& letter)
    {
        ASSERT_NO_FATAL_FAILURE(copyTheLetterToTheStick(title, name));
        ASSERT_TRUE(awaitChannels(*m_host, {85}));
        CMachineScreen screen(*m_host);
        ASSERT_NO_FATAL_FAILURE(showTheStick(screen));
        // The picture is drawn while the list shows.
        const CMachineScreen::SBox tile{kFirstEntryX - 48, kFirstEntryY - 48, kFirstEntryX + 50, kFirstEntryY + 52};
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            shot = screen.snapshot();
            ASSERT_TRUE(shot.has_value());
            letter = CMachineScreen::boxOf(*shot, tile, thread);
            if (!letter.empty()) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        FAIL() << "no picture on the first entry's tile";
    }
};

TEST_F(UserStitchProgram, aStitchFileFromTheStick_isSewnAsTheUsersStitch_andKeptInTheDataDirectory)
{
    // A square of 2 mm, as the file stores it (tenths of a millimetre).
    const fs::path stick = m_link.run().dataDirectory() / "SEW_PC_CARD";
    testsupport::writeFile(stick / "A_user.exp", std::string{20, 0, 0, -20, -20, 0, 0, 20, 20, 0});
    const fs::path kept = m_link.run().dataDirectory() / "seamcrafter.usd";
    ASSERT_FALSE(fs::exists(kept));

    ASSERT_TRUE(awaitChannels(*m_host, {85}));
    CMachineScreen screen(*m_host);
    ASSERT_NO_FATAL_FAILURE(showTheStick(screen));
    // The stitch file first, with its picture; the sewing files after it.
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "user_stitch_stick_list.png"));

    const std::size_t supplies = countLines(kSupplyStarted);
    ASSERT_TRUE(screen.tap(kFirstEntryX, kFirstEntryY));
    EXPECT_TRUE(listenUntil([&] { return countLines(kSupplyStarted) > supplies; }))
        << "the sewing controller took the stitch";
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "user_stitch_sewn.png"));

    ASSERT_TRUE(fs::exists(kept));
    const std::string text = testsupport::readFile(kept);
    EXPECT_EQ(text.rfind("<root><ElementTreePacker ID='1' VERSION='2'>", 0), 0u);
    EXPECT_NE(text.find("<Element TYPE='Action'><X>2.000000</X><Y>0.000000</Y></Element>"), std::string::npos);
    EXPECT_NE(text.find("<Element TYPE='Action'><X>0.000000</X><Y>2.000000</Y></Element>"), std::string::npos);
    EXPECT_FALSE(m_link.run().waitForLine("Assertion failed", std::chrono::milliseconds(0)));
}

// A letter of the block alphabet copied onto the stick lists with its picture drawn as the alphabet's tiles draw it:
// the capital F once and upright, its stem at the left from its top to the baseline, its bar along the top, nothing
// but the stem's foot on the baseline (a seam's picture would lay it on its side and draw it twice).
TEST_F(UserStitchProgram, aLetterOnTheStick_isPicturedUprightAndOnce)
{
    std::optional<hostlink::SSnapshot> shot;
    CMachineScreen::SBox letter;
    ASSERT_NO_FATAL_FAILURE(showTheLetterOnTheStick("Block capital F", "Block_F.usd", shot, letter));
    const int width = letter.right - letter.left;
    const int height = letter.bottom - letter.top;
    // Inked pixels of a row or a column of the letter's box.
    const auto inkedOf = [&](int x0, int y0, int dx, int dy, int count) {
        int inked = 0;
        for (int i = 0; i < count; ++i) {
            inked += thread(CMachineScreen::pixel(*shot, x0 + i * dx, y0 + i * dy)) ? 1 : 0;
        }
        return inked;
    };
    const auto bestOf = [](int a, int b, int c) { return std::max({a, b, c}); };
    // Taller than wide, as the letter is drawn 6 mm high and 4 mm wide.
    EXPECT_GT(height, width + width / 4) << width << " x " << height;
    // The stem: one of the left three columns is inked nearly all the way down.
    EXPECT_GE(
        10 * bestOf(inkedOf(letter.left, letter.top, 0, 1, height), inkedOf(letter.left + 1, letter.top, 0, 1, height),
                    inkedOf(letter.left + 2, letter.top, 0, 1, height)),
        8 * height);
    // The bar: one of the top three rows nearly all the way across.
    EXPECT_GE(
        10 * bestOf(inkedOf(letter.left, letter.top, 1, 0, width), inkedOf(letter.left, letter.top + 1, 1, 0, width),
                    inkedOf(letter.left, letter.top + 2, 1, 0, width)),
        8 * width);
    // On the baseline only the stem's foot.
    EXPECT_LE(3 * bestOf(inkedOf(letter.left, letter.bottom - 1, 1, 0, width),
                         inkedOf(letter.left, letter.bottom - 2, 1, 0, width),
                         inkedOf(letter.left, letter.bottom - 3, 1, 0, width)),
              width);
}

// The capital W copied onto the stick stands on its two feet: the lowest rows of its picture hold ink at the feet
// alone, each a stroke wide and further in than the strokes' tops at the letter's sides, with nothing along the
// baseline before the first foot or between them.
TEST_F(UserStitchProgram, theCapitalWOnTheStick_standsOnItsTwoFeetAlone)
{
    std::optional<hostlink::SSnapshot> shot;
    CMachineScreen::SBox letter;
    ASSERT_NO_FATAL_FAILURE(showTheLetterOnTheStick("Block capital W", "Block_W.usd", shot, letter));
    const int width = letter.right - letter.left;
    // The runs of inked columns in the letter's two lowest rows.
    std::vector<std::pair<int, int>> feet;
    for (int x = letter.left; x < letter.right; ++x) {
        if (!thread(CMachineScreen::pixel(*shot, x, letter.bottom - 1)) &&
            !thread(CMachineScreen::pixel(*shot, x, letter.bottom - 2))) {
            continue;
        }
        if (feet.empty() || feet.back().second != x - 1) {
            feet.emplace_back(x, x);
        } else {
            feet.back().second = x;
        }
    }
    ASSERT_EQ(feet.size(), 2u) << "the letter " << width << " pixels wide";
    for (const auto& [left, right] : feet) {
        EXPECT_LE(5 * (right - left + 1), width) << "a foot from " << left << " to " << right;
    }
    EXPECT_GT(feet.front().first, letter.left + 1);
    EXPECT_LT(feet.back().second, letter.right - 2);
}

}  // namespace
}  // namespace hostlinkbb
