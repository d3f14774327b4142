// The user's own stitch in the running program: a stitch file on the storage stick "SEW_PC_CARD" is listed with
// its preview beside the shipped sewing files, and chosen on the single-pattern card's stick card it fills the
// stitch editor, which hands it to the sewing controller (the supply starts again, the sewing screen shows it)
// and keeps it as "seamcrafter.usd" in the data directory.
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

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
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "stitch_selection_practical.png"));
    ASSERT_TRUE(screen.tap(kEnlargeX, kEnlargeY));
    ASSERT_TRUE(screen.tap(kPersonalTabX, kPersonalTabY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "user_stitch_file_menu.png"));
    ASSERT_TRUE(screen.tap(kBrowseX, kBrowseY));
    ASSERT_TRUE(screen.tap(kStickX, kStickY));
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

}  // namespace
}  // namespace hostlinkbb
