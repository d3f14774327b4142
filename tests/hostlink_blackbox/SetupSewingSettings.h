// Where the setup window's sewing-settings pages and their controls lie on the machine screen, and the walk from the sewing window to a page and back, for the program tests that set the machine's sewing settings as a user does.
#pragma once

#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hostlinkbb::setupsewing {

struct SPoint {
    int x;
    int y;
};

// Both components: the setup menu's sewing-settings button; on the
// sewing-settings menu (entries panel at 6, 42) its entries; on the
// programmable-buttons menu its buttons (the centres of their rectangles).
inline constexpr SPoint kSewingSettings{6 + 11 + 72, 42 + 8 + 51};
inline constexpr SPoint kTensionEntry{6 + 11 + 110, 42 + 8 + 33};
inline constexpr SPoint kSpeedEntry{6 + 236 + 110, 42 + 8 + 33};
inline constexpr SPoint kTieUpSwitch{6 + 12 + 142 + 31, 42 + 80 + 4 + 33};
inline constexpr SPoint kButtonsEntry{6 + 236 + 110, 42 + 79 + 33};
inline constexpr SPoint kBackKickEntry{6 + 10 + 110, 42 + 149 + 33};
inline constexpr SPoint kHoverButton{18 + 53, 51 + 33};
inline constexpr SPoint kThreadCutterButton{18 + 53, 122 + 33};
inline constexpr SPoint kQuickReverseButton{18 + 53, 193 + 33};
inline constexpr SPoint kPatternEndButton{356 + 53, 51 + 33};
inline constexpr SPoint kNeedleStopButton{356 + 53, 122 + 33};
// On the two value-dial pages: minus at (173, 154) and plus at (219, 154),
// 46 x 46; the touch strip of the speed page at (271, 112) + (22, 16), 130 x 45.
inline constexpr SPoint kDialMinus{173 + 23, 154 + 23};
inline constexpr SPoint kDialPlus{219 + 23, 154 + 23};
inline constexpr int kSpeedStripLeft = 271 + 22;
inline constexpr int kSpeedStripWidth = 130;
inline constexpr int kSpeedStripY = 112 + 16 + 22;
// Every page's close button: the setup's home screen.
inline constexpr SPoint kClose{456, 22};

// What waits until the machine is in the setup's sub mode named, the change
// that showed a screen ended (`HostLinkProgramTest::settle`).
using SettleInSetup = std::function<::testing::AssertionResult(const std::string& subMode)>;

// Taps a page's close button and waits for the setup's home screen and its sub mode.
inline ::testing::AssertionResult closePage(CMachineScreen& screen, const SettleInSetup& settle)
{
    if (!screen.tap(kClose.x, kClose.y)) {
        return ::testing::AssertionFailure() << "the close button was not tapped";
    }
    if (::testing::AssertionResult home = screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_home.png"); !home) {
        return home;
    }
    return settle("Home");
}

// From the sewing window (or any setup page): the setup menu, then the
// sewing-settings menu, compared in its top rows (the tie-up switch below may
// be either way); each waits until the change that showed it has ended.
inline ::testing::AssertionResult showSewingSettings(CMachineScreen& screen, const std::function<bool()>& changeToSetup,
                                                     const SettleInSetup& settle)
{
    if (!changeToSetup()) {
        return ::testing::AssertionFailure() << "no mode change to the setup";
    }
    if (::testing::AssertionResult menu = screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"); !menu) {
        return menu;
    }
    if (::testing::AssertionResult idle = settle("Idle"); !idle) {
        return idle;
    }
    if (!screen.tap(kSewingSettings.x, kSewingSettings.y)) {
        return ::testing::AssertionFailure() << "the sewing-settings button was not tapped";
    }
    if (::testing::AssertionResult shown = screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_sewing_menu.png", 42); !shown) {
        return shown;
    }
    return settle("SettingsSewing");
}

// Taps along `path` from the sewing-settings menu and waits for `reference`.
inline ::testing::AssertionResult openPage(CMachineScreen& screen, const std::vector<SPoint>& path,
                                           const std::string& reference)
{
    for (const SPoint& step : path) {
        if (!screen.tap(step.x, step.y)) {
            return ::testing::AssertionFailure() << "not tapped: " << step.x << ", " << step.y;
        }
    }
    return screen.waitFor(VXK_PROGRAM_REF_DIR, reference);
}

}  // namespace hostlinkbb::setupsewing
