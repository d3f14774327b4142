// The sewing window's status bar in the running program on the shipped data: all six cells show (thread tension, presser foot, pressure, needle with stitch plate, feed dog, bobbin), each opens its screen, whose back button over the cell returns to the sewing screen.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "ScreenProgramTest.h"

#include <gtest/gtest.h>

#include <string>

namespace hostlinkbb {
namespace {

// With six cells the status bar's grid gives each 44 pixels from y 3.
struct SCell {
    const char* name;
    int y;
    const char* screen;
};
constexpr SCell kCells[] = {
    {"thread tension", 3 + 22, "sewing_statusbar_tension.png"}, {"presser foot", 47 + 22, "sewing_statusbar_foot.png"},
    {"pressure", 91 + 22, "sewing_statusbar_pressure.png"},     {"needle", 135 + 22, "sewing_statusbar_needle.png"},
    {"feed dog", 179 + 22, "sewing_statusbar_feed_dog.png"},    {"bobbin", 223 + 22, "sewing_statusbar_bobbin.png"},
};

class SewingStatusBarProgram : public ScreenProgramTest {};

TEST_F(SewingStatusBarProgram, allSixCellsShow_andEachOpensItsScreen)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    // The reference shows the six cells, each with the shipped setting.
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    for (const SCell& cell : kCells) {
        SCOPED_TRACE(cell.name);
        ASSERT_TRUE(screen.tap(27, cell.y));
        EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, cell.screen));
        // The screen's back button lies over the cell.
        ASSERT_TRUE(screen.tap(27, cell.y));
        ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    }
}

// The tension cell shows the tension of the pattern the machine sews: a combination holds no tension of its own, so
// while the combination is empty the cell is hidden (and a touch there opens nothing), and the first pattern put in
// brings it back with that pattern's tension.
TEST_F(SewingStatusBarProgram, theTensionCell_hidesWhileTheCombinationIsEmpty_andShowsWithItsFirstPattern)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // The middle panel's mode switch (75, 221, 48, 44 in the panel at 44, 0) gives combination mode, empty.
    ASSERT_TRUE(screen.tap(44 + 75 + 24, 221 + 22));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_combination_empty.png"));
    ASSERT_TRUE(screen.tap(27, kCells[0].y));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_combination_empty.png"));
    // The zigzag (the second pattern button) goes in: the cell shows its tension and opens the tension screen.
    ASSERT_TRUE(screen.tap(337, 82));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_combination_zigzag.png"));
    ASSERT_TRUE(screen.tap(27, kCells[0].y));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_statusbar_tension_zigzag.png"));
}

}  // namespace
}  // namespace hostlinkbb
