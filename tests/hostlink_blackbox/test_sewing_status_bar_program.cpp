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

}  // namespace
}  // namespace hostlinkbb
