// The way a user comes to embroider on the simulator: the panel's places of the embroidery key and of the module
// and hoops card, and, on the machine screen, a design of the "Motifs" folder chosen into the edit view.
#pragma once

#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>

namespace hostlinkbb::embroidery {

// Panel places in the window's pixels: the card of the module and its hoops (which attaches the module when it
// shows), the hoop "Medor" (code 2) on it, and the embroidery key.
constexpr int kHoopCardX = 1049;
constexpr int kHoopCardY = 650;
// The module's switch on that card.
constexpr int kModuleSwitchX = 511 + 15 + 35;
constexpr int kModuleSwitchY = 532 + 13 + 20;
constexpr int kMedorHoopX = 511 + 241 + 35;
constexpr int kMedorHoopY = 532 + 55 + 58;
constexpr int kEmbroideryKeyX = 860;
constexpr int kEmbroideryKeyY = 115;
// The stitch-out key at the bottom of the edit view's menu bar, on the machine screen.
constexpr int kStitchOutX = 455;
constexpr int kStitchOutY = 235;

// From the embroidery window as it first shows: the machine's source, its "Motifs" folder, and the design of the
// folder's tile `tile` (counted from 0 after the folder's four folders, which fill its first row) tapped. The edit
// view follows; fails the test otherwise.
inline void chooseMotif(CMachineScreen& screen, int tile)
{
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));
    ASSERT_TRUE(screen.tap(212, 22));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_folders.png"));
    ASSERT_TRUE(screen.tap(11 + 102 + 51, 48 + 51));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_motifs.png"));
    ASSERT_TRUE(screen.tap(11 + 102 * (tile % 4) + 51, 48 + 102 * (1 + tile / 4) + 51));
}

// Whether the machine screen shows, within `limit`, the message that no module or hoop is attached: its first line in
// red.
inline bool awaitNoModuleMessage(CMachineScreen& screen, std::chrono::milliseconds limit = std::chrono::seconds(3))
{
    const auto isRed = [](std::uint32_t colour) {
        return (colour >> 16) > 0xC0 && ((colour >> 8) & 0xFF) < 0x50 && (colour & 0xFF) < 0x50;
    };
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        const std::optional<hostlink::SSnapshot> shown = screen.snapshot();
        if (shown.has_value() &&
            !CMachineScreen::boxOf(*shown, CMachineScreen::SBox{40, 60, 440, 110}, isRed).empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace hostlinkbb::embroidery
