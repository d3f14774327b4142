// The thread colour view in the running program over the shipped thread chart: from the edit view of a shipped design its menu column opens the view, a row's chart key shows the chart's threads, and the thread number typed on the number card gives the stop layer that thread and closes the card, without an error or an assertion.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr const char* kShippedDesign = "Motifs/SQUARE.EXP";

// The places tapped: the edit view's thread colour key, the first row's chart
// key, the chart page's number key, the number card's keys and its match field.
constexpr int kColumnX = 430 + 2 + 24;
constexpr int kThreadsY = 139 + 30;
constexpr int kDeckX = 160;
constexpr int kFirstRowChartX = kDeckX + 10 + 4 + 205 + 18;
constexpr int kFirstRowChartY = 44 + 7 + 5 + 18;
constexpr int kNumberKeyX = kDeckX + 231 + 19;
constexpr int kNumberKeyY = 3 + 19;
constexpr int kKeypadX = 243 + 4;
constexpr int kKeypadY = 43;
constexpr int kMatchX = 12 + 109;
constexpr int kMatchY = 46 + 23;

struct SKey {
    char digit;
    int x;
    int y;
};
constexpr SKey kKeys[] = {{'1', 5, 49},   {'2', 62, 49}, {'3', 119, 49}, {'4', 5, 91},    {'5', 62, 91},
                          {'6', 119, 91}, {'7', 5, 133}, {'8', 62, 133}, {'9', 119, 133}, {'0', 62, 175}};

class EmbroideryThreadsProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4 UICEby=4"); }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }
    // Changes to `mode` and waits until it is the current one.
    std::string changeMode(const std::string& mode) { return changeRunMode(*m_host, mode); }
    std::vector<std::string> complaints()
    {
        std::vector<std::string> found;
        const std::vector<std::string> lines = m_link.run().lines();
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found), [](const std::string& line) {
            return line.find("/FatalError/") != std::string::npos ||
                   line.find("Assertion failed") != std::string::npos || line.find("Memory Pool") != std::string::npos;
        });
        return found;
    }
    // The pixels of the number field, row after row.
    static std::vector<std::uint32_t> fieldPixels(CMachineScreen& screen)
    {
        std::vector<std::uint32_t> pixels;
        const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
        if (!shot.has_value()) {
            return pixels;
        }
        for (int y = kKeypadY + 7; y < kKeypadY + 7 + 40; ++y) {
            for (int x = kKeypadX + 4; x < kKeypadX + 4 + 113; ++x) {
                pixels.push_back(CMachineScreen::pixel(*shot, x, y));
            }
        }
        return pixels;
    }
    // Taps the digits one by one, each once the field shows the one before.
    bool type(CMachineScreen& screen, const std::string& digits)
    {
        for (const char digit : digits) {
            const auto key = std::find_if(std::begin(kKeys), std::end(kKeys),
                                          [digit](const SKey& each) { return each.digit == digit; });
            const std::vector<std::uint32_t> before = fieldPixels(screen);
            if (key == std::end(kKeys) || before.empty() ||
                !screen.tap(kKeypadX + key->x + 28, kKeypadY + key->y + 20)) {
                return false;
            }
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (fieldPixels(screen) == before) {
                if (std::chrono::steady_clock::now() > until) {
                    return false;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        return true;
    }

    // The program started with a host (channels 2, 6 and 85), in embroidery
    // with the shipped design `design` loaded and edited.
    void startEditingTheShippedDesign(const std::string& design = kShippedDesign)
    {
        ASSERT_NO_FATAL_FAILURE(attachModule());
        m_host = startAndConnectOnceStarted({2, 6, 85});
        ASSERT_NE(m_host, nullptr);
        ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
        ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
        ASSERT_EQ(
            runFile(*m_host, "load.xml", "<Element v=\"CCmdEBYLoadDesign\"><Path>" + design + "</Path></Element>"),
            "onCmdExecuterSuccessful");
        ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(EmbroideryThreadsProgram, theShippedChart_isListed_andATypedThreadNumberGoesToTheStopLayer)
{
    ASSERT_NO_FATAL_FAILURE(startEditingTheShippedDesign());
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));

    // The edit view's thread colour key: the stop-layer list of the design.
    ASSERT_TRUE(screen.tap(kColumnX, kThreadsY));
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 30"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_thread_colours.png"));
    // The first row's chart key: the threads of the shipped chart.
    ASSERT_TRUE(screen.tap(kFirstRowChartX, kFirstRowChartY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_thread_chart.png"));
    // The number card: "1003" is the chart's red; a touch gives it to the
    // layer (the design drawn red) and closes the card, and the view shows
    // its stop-layer list again, where its page deck starts on every showing.
    ASSERT_TRUE(screen.tap(kNumberKeyX, kNumberKeyY));
    // Typed once the keypad has slid down to its place.
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_thread_keypad.png"));
    ASSERT_TRUE(type(screen, "1003"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_thread_number.png"));
    ASSERT_TRUE(screen.tap(kMatchX, kMatchY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_thread_chosen.png"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// The colour wheel page: its key above the stop-layer list, the dial's
// centre on the screen (the deck at 160, the dial at (55, 45), 170 x 170)
// and the radius the knob runs on (half the dial less half the 36 px knob).
constexpr int kWheelKeyX = kDeckX + 79 + 50;
constexpr int kWheelKeyY = 2 + 20;
constexpr int kDialX = kDeckX + 55 + 84;
constexpr int kDialY = 45 + 84;
constexpr int kKnobRadius = 85 - 18;
constexpr double kPi = 3.14159265358979;
// A point of the first (red) layer's outline of the design on the canvas.
constexpr int kDesignRedX = 40;
constexpr int kDesignRedY = 100;

// Whether the colour's component at bit `shift` (16 red, 8 green, 0 blue)
// is strong and the two others weak.
bool isMostly(std::uint32_t rgb, int shift)
{
    for (const int each : {16, 8, 0}) {
        const std::uint32_t part = (rgb >> each) & 0xFFu;
        if (each == shift ? part < 200u : part > 60u) {
            return false;
        }
    }
    return true;
}

// The centre of the pixels that differ between two pictures of the dial in
// the band outside the ring (radius 72 to 84), on the side of `near`
// (within 60 degrees of that direction): where the knob came or went.
std::optional<std::pair<double, double>> knobCentreNear(const hostlink::SSnapshot& before,
                                                        const hostlink::SSnapshot& after, double near)
{
    double sumX = 0.0;
    double sumY = 0.0;
    int count = 0;
    for (int y = kDialY - 85; y <= kDialY + 85; ++y) {
        for (int x = kDialX - 85; x <= kDialX + 85; ++x) {
            const double dx = x - kDialX;
            const double dy = y - kDialY;
            const double r = std::hypot(dx, dy);
            double apart = std::fabs(std::remainder(std::atan2(dy, dx) * 180.0 / kPi - near, 360.0));
            if (r < 72.0 || r > 84.0 || apart > 60.0 ||
                CMachineScreen::pixel(before, x, y) == CMachineScreen::pixel(after, x, y)) {
                continue;
            }
            sumX += dx;
            sumY += dy;
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    // The band holds the knob's outer end, symmetric about its radius: its
    // centre gives the knob's direction, the knob lies on its circle there.
    const double direction = std::atan2(sumY / count, sumX / count);
    return std::make_pair(kDialX + kKnobRadius * std::cos(direction), kDialY + kKnobRadius * std::sin(direction));
}

// The shipped heart's colours are threads of the shipped chart ("Studio"
// 1003 and 1004): each row of its colour list shows its thread's chart and
// number and its minutes on the thread's own colour, in white on the dark
// reds, beside the key to the chart.
TEST_F(EmbroideryThreadsProgram, theHeartsColourRows_showTheirThreadsChartAndNumberOnTheirColour)
{
    ASSERT_NO_FATAL_FAILURE(startEditingTheShippedDesign("Motifs/HEART.EXP"));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_heart_loaded.png"));
    ASSERT_TRUE(screen.tap(kColumnX, kThreadsY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_heart_colours.png"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// The wheel page over a shipped design: a drag around the dial's centre a
// third of a turn clockwise turns the wheel by that angle; the knob leaves
// the right (angle 0) and stands at the new angle on its circle, and the
// design's red stop layer takes the hue a third of a turn on.
TEST_F(EmbroideryThreadsProgram, theColourWheel_turnedByADrag_showsItsKnobAtTheChosenColour)
{
    ASSERT_NO_FATAL_FAILURE(startEditingTheShippedDesign());
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    ASSERT_TRUE(screen.tap(kColumnX, kThreadsY));
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 30"));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_thread_colours.png"));
    ASSERT_TRUE(screen.tap(kWheelKeyX, kWheelKeyY));
    ASSERT_TRUE(screen.waitForLeaving(VXK_PROGRAM_REF_DIR, "embroidery_thread_colours.png"));
    const std::optional<hostlink::SSnapshot> atRest = screen.snapshot();
    ASSERT_TRUE(atRest.has_value());
    // The design's red (its first layer) on the canvas.
    EXPECT_TRUE(isMostly(CMachineScreen::pixel(*atRest, kDesignRedX, kDesignRedY), 16))
        << std::hex << CMachineScreen::pixel(*atRest, kDesignRedX, kDesignRedY);

    // A drag 60 px out from the centre, from the right a third of a turn
    // clockwise, in steps of 15 degrees.
    constexpr int kDragRadius = 60;
    constexpr double kTurn = 120.0;
    const auto at = [&](int degrees, int action) {
        const double theta = degrees * kPi / 180.0;
        return screen.point(action, kDialX + static_cast<int>(std::lround(kDragRadius * std::cos(theta))),
                            kDialY + static_cast<int>(std::lround(kDragRadius * std::sin(theta))));
    };
    ASSERT_TRUE(at(0, 1));
    for (int degrees = 15; degrees <= static_cast<int>(kTurn); degrees += 15) {
        ASSERT_TRUE(at(degrees, 2));
    }
    ASSERT_TRUE(at(static_cast<int>(kTurn), 0));
    const double theta = kTurn * kPi / 180.0;
    const auto knobArrived = [&](const hostlink::SSnapshot& shot) {
        const std::optional<std::pair<double, double>> knob = knobCentreNear(*atRest, shot, kTurn);
        return knob.has_value() && std::hypot(knob->first - (kDialX + kKnobRadius * std::cos(theta)),
                                              knob->second - (kDialY + kKnobRadius * std::sin(theta))) <= 2.0;
    };
    std::optional<hostlink::SSnapshot> turned = screen.snapshot();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (turned.has_value() && !knobArrived(*turned) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        turned = screen.snapshot();
    }
    ASSERT_TRUE(turned.has_value());
    const std::optional<std::pair<double, double>> knob = knobCentreNear(*atRest, *turned, kTurn);
    ASSERT_TRUE(knob.has_value());
    EXPECT_NEAR(knob->first, kDialX + kKnobRadius * std::cos(theta), 2.0);
    EXPECT_NEAR(knob->second, kDialY + kKnobRadius * std::sin(theta), 2.0);
    const std::optional<std::pair<double, double>> left = knobCentreNear(*atRest, *turned, 0.0);
    ASSERT_TRUE(left.has_value());
    EXPECT_NEAR(left->first, kDialX + kKnobRadius, 2.0);
    EXPECT_NEAR(left->second, kDialY, 2.0);
    // The layer's hue turned back by a third of the circle: red became blue.
    EXPECT_TRUE(isMostly(CMachineScreen::pixel(*turned, kDesignRedX, kDesignRedY), 0))
        << std::hex << CMachineScreen::pixel(*turned, kDesignRedX, kDesignRedY);
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hostlinkbb
