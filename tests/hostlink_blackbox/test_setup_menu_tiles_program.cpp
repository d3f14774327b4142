// The setup window's menus in the running program on the shipped data, as a host sees them on the channel-85 picture:
// the sewing-settings menu, the machine-information menu and the service menu show every entry as a tile of its own
// size, from its left edge to its right and from its top to its bottom, with the page between the entries.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "ScreenProgramTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

struct SEntry {
    const char* name;
    int x;
    int y;
    int width;
    int height;
};

// The entries on the screen: the sewing-settings menu's in its entries panel at (6, 42), the machine information's
// on its page, the service menu's (both components registered) in its layout deck at (6, 42).
const std::vector<SEntry> kSewingEntries = {{"thread tension", 6 + 11, 42 + 8, 220, 66},
                                            {"speed limit", 6 + 236, 42 + 8, 220, 66},
                                            {"programmable buttons", 6 + 236, 42 + 79, 220, 66},
                                            {"back kick", 6 + 10, 42 + 149, 220, 66}};
const std::vector<SEntry> kInformationEntries = {
    {"software", 17, 50, 146, 208}, {"dealer", 167, 50, 146, 208}, {"log", 317, 50, 146, 208}};
const std::vector<SEntry> kServiceEntries = {{"buttonhole calibration", 6 + 11, 42 + 8, 145, 102},
                                             {"update", 6 + 161, 42 + 8, 145, 102},
                                             {"cleaning", 6 + 311, 42 + 8, 145, 102},
                                             {"oiling", 6 + 11, 42 + 114, 145, 102},
                                             {"packing position", 6 + 161, 42 + 114, 145, 102}};

// The setup menu's machine-settings button, the machine-settings menu's information and service buttons, the crumbs
// of the setup menu and the machine settings, the setup menu's sewing-settings button, each a centre.
constexpr int kMachineButton[] = {6 + 311 + 72, 42 + 114 + 51};
constexpr int kInformationButton[] = {6 + 311 + 72, 42 + 8 + 51};
constexpr int kServiceButton[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kSetupCrumb[] = {20, 22};
constexpr int kMachineCrumb[] = {75, 22};
constexpr int kSewingButton[] = {6 + 11 + 72, 42 + 8 + 51};

int distance(std::uint32_t a, std::uint32_t b)
{
    int sum = 0;
    for (const int shift : {16, 8, 0}) {
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    }
    return sum;
}

// Each entry of `entries` in `shot` lies on a tile: a point 4 pixels inside each corner and inside the middle of
// each edge shows something else than the page does 3 pixels outside the entry at the same height (beside it, on
// the side the page shows; the entries of a row keep at least 5 pixels apart).
::testing::AssertionResult entriesOnTiles(const hostlink::SSnapshot& shot, const std::vector<SEntry>& entries)
{
    for (const SEntry& entry : entries) {
        const int left = entry.x + 4;
        const int right = entry.x + entry.width - 5;
        const int top = entry.y + 4;
        const int bottom = entry.y + entry.height - 5;
        const int middleX = entry.x + entry.width / 2;
        const int middleY = entry.y + entry.height / 2;
        const int pageX = entry.x >= 4 ? entry.x - 3 : entry.x + entry.width + 2;
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{left, top},
                                                                   {right, top},
                                                                   {left, bottom},
                                                                   {right, bottom},
                                                                   {middleX, top},
                                                                   {middleX, bottom},
                                                                   {left, middleY},
                                                                   {right, middleY}}) {
            const std::uint32_t tile = CMachineScreen::pixel(shot, x, y);
            const std::uint32_t page = CMachineScreen::pixel(shot, pageX, y);
            if (distance(tile, page) < 40) {
                return ::testing::AssertionFailure()
                       << "the " << entry.name << " entry shows the page at (" << x << ", " << y << "): 0x" << std::hex
                       << tile << " beside 0x" << page;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class SetupMenuTilesProgram : public ScreenProgramTest {
protected:
    ::testing::AssertionResult shownOnTiles(CMachineScreen& screen, const char* reference,
                                            const std::vector<SEntry>& entries)
    {
        if (::testing::AssertionResult shown = screen.waitFor(VXK_PROGRAM_REF_DIR, reference); !shown) {
            return shown;
        }
        const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
        if (!shot.has_value()) {
            return ::testing::AssertionFailure() << "no picture of " << reference;
        }
        return entriesOnTiles(*shot, entries);
    }
};

TEST_F(SetupMenuTilesProgram, theSewingInformationAndServiceMenus_showEachEntryAsATileOfItsOwnSize)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(changeMode(*host, 3, 1));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
    ASSERT_TRUE(settle(*host, "Setup", "Idle"));

    ASSERT_TRUE(screen.tap(kMachineButton[0], kMachineButton[1]));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_machine_settings_menu.png"));
    ASSERT_TRUE(settle(*host, "Setup", "Idle"));
    ASSERT_TRUE(screen.tap(kInformationButton[0], kInformationButton[1]));
    EXPECT_TRUE(shownOnTiles(screen, "setup_machine_info_menu.png", kInformationEntries));
    ASSERT_TRUE(settle(*host, "Setup", "Idle"));

    ASSERT_TRUE(screen.tap(kMachineCrumb[0], kMachineCrumb[1]));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_machine_settings_menu.png"));
    ASSERT_TRUE(settle(*host, "Setup", "Idle"));
    ASSERT_TRUE(screen.tap(kServiceButton[0], kServiceButton[1]));
    EXPECT_TRUE(shownOnTiles(screen, "setup_service_menu.png", kServiceEntries));
    ASSERT_TRUE(settle(*host, "Setup", "Idle"));

    ASSERT_TRUE(screen.tap(kSetupCrumb[0], kSetupCrumb[1]));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
    ASSERT_TRUE(settle(*host, "Setup", "Idle"));
    ASSERT_TRUE(screen.tap(kSewingButton[0], kSewingButton[1]));
    // The tie-up switch below may be either way: the menu's top rows.
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_sewing_menu.png", 42));
    const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
    ASSERT_TRUE(shot.has_value());
    EXPECT_TRUE(entriesOnTiles(*shot, kSewingEntries));
}

}  // namespace
}  // namespace hostlinkbb
