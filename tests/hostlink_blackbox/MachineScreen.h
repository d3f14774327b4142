// The machine's 480 x 272 screen inside the channel-85 picture: where it lies, how it compares with a reference picture, and where a tap on it goes.
#pragma once

#include "SnapshotPicture.h"

#include "CHostLinkRun.h"

#include "kit/PegPng.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {

// The machine screen's top-left corner in the picture: the window manager's
// root rectangle, (0, 0) while the screen is the whole window and (327, 74)
// once the simulator panel surrounds it.
struct SScreenOrigin {
    int x{0};
    int y{0};
};

// A part of the machine screen a comparison leaves out: what it shows
// depends on the computer the test runs on (a free-space gauge of a folder
// device shows the disk's free space).
struct SScreenArea {
    int x{0};
    int y{0};
    int width{0};
    int height{0};
    bool holds(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

class CMachineScreen {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 272;
    static constexpr int kWaitMs = 10000;
    static constexpr int kTapAttempts = 50;

    explicit CMachineScreen(hostlink::CHostLinkClient& host) : m_host(host) {}

    static SScreenOrigin originIn(const hostlink::SSnapshot& shot);
    // The first row of the machine screen in `shot` that differs from
    // `reference` (only its top `rows` rows are compared, `ignored` left
    // out), or -1.
    static int firstDifferentRow(const hostlink::SSnapshot& shot, const PegPicture& reference, int rows,
                                 const std::vector<SScreenArea>& ignored = {});

    // Takes pictures until the machine screen's top `rows` rows equal the
    // reference picture `directory/name`, but for the `ignored` areas. While
    // the references are refreshed, a wait that does not match writes the
    // screen beside the reference (testsupport::referenceVerdict) and fails.
    ::testing::AssertionResult waitFor(const std::string& directory, const std::string& name, int rows = kHeight,
                                       const std::vector<SScreenArea>& ignored = {});
    // Takes pictures until the machine screen no longer shows the reference
    // picture `directory/name`, then until two pictures in a row are alike
    // (a view that slides in has come to rest), for a while at most.
    ::testing::AssertionResult waitForLeaving(const std::string& directory, const std::string& name);
    // Takes pictures until the machine screen differs from `before` (what a
    // tap changes has begun), then until two pictures in a row are alike,
    // for a while at most; the picture at rest.
    std::optional<hostlink::SSnapshot> waitForChangeFrom(const hostlink::SSnapshot& before);
    // A tap at (x, y) of the machine screen, sent again while it is refused;
    // whether the service took it.
    bool tap(int x, int y);
    // A pointing message (`action` 1 pressed, 2 moved, 0 released) at (x, y)
    // of the machine screen, injected on channel 6; whether it was answered.
    // Pointing messages, like the window's own pointer, are in the program
    // window's pixels: the machine screen's origin is added, as for a tap.
    bool point(int action, int x, int y);
    // Writes the machine screen's first `rows` rows in `shot` as a picture at `path`.
    static ::testing::AssertionResult writeReference(const hostlink::SSnapshot& shot, const std::string& path,
                                                     int rows = kHeight);
    // The channel-85 picture now; where the machine screen lies in it is kept for the taps.
    std::optional<hostlink::SSnapshot> snapshot();
    // The machine screen's pixel (x, y) in `shot` as 0xRRGGBB.
    static std::uint32_t pixel(const hostlink::SSnapshot& shot, int x, int y);
    // Columns left to right - 1 and rows top to bottom - 1 of the machine
    // screen; the default box holds nothing.
    struct SBox {
        int left{kWidth};
        int top{kHeight};
        int right{0};
        int bottom{0};
        bool empty() const { return right <= left || bottom <= top; }
    };
    // The smallest box around the pixels within `area` that differ between
    // the two pictures (empty when none does).
    static SBox differences(const hostlink::SSnapshot& before, const hostlink::SSnapshot& after, const SBox& area);
    // The smallest box around the pixels within `area` of `shot` whose
    // colour (0xRRGGBB) `holds` answers true for (empty when none).
    static SBox boxOf(const hostlink::SSnapshot& shot, const SBox& area,
                      const std::function<bool(std::uint32_t)>& holds);

private:
    // Takes pictures after `last` until two in a row are alike, up to `until`; the picture at rest.
    std::optional<hostlink::SSnapshot> restAfter(hostlink::SSnapshot last, std::chrono::steady_clock::time_point until);

    hostlink::CHostLinkClient& m_host;
    SScreenOrigin m_origin{};
};

}  // namespace hostlinkbb
