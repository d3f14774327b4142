// Endless embroidery in the running program, the embroidery module attached: the shipped square being edited, the
// i-dialog's fill-hoop key opens the fill dialog, three repeats are set and confirmed, and the edit canvas then shows
// three stacked copies of the square with the red link markers below the stack, as one undo step.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

// The design the machine comes with, in the user designs' "Motifs" folder.
constexpr const char* kShippedDesign = "Motifs/SQUARE.EXP";

// The edit view's i-dialog key.
constexpr int kIDialogX = 284 + 23;
constexpr int kIDialogY = 14 + 23;
// The i-dialog's tool grid from (331 + 8 + 12, 42 + 7), 56 x 48 keys in two
// columns one pixel apart: the fill-hoop key is the second of the fourth row.
constexpr int kFillHoopX = 331 + 8 + 12 + 57 + 28;
constexpr int kFillHoopY = 42 + 7 + 3 * 48 + 24;
// The size key: the first of the second row.
constexpr int kSizeX = 331 + 8 + 12 + 28;
constexpr int kSizeY = 42 + 7 + 48 + 24;
// The fill dialog: the count row's minus key (283, 51), 44 square; the confirm key (385, 214), 82 x 44.
constexpr int kCountMinusX = 283 + 22;
constexpr int kCountY = 51 + 22;
constexpr int kConfirmX = 385 + 41;
constexpr int kConfirmY = 214 + 22;

// The i-dialog card's undo key (62, 8), 40 square.
constexpr int kUndoX = 62 + 20;
constexpr int kUndoY = 8 + 20;

// Colours of the edit canvas: its white, the designs' outline (the inner
// square's thread, "Poppy Red" of the shipped chart), the markers.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kOutline = 0xDC1E28;
constexpr std::uint32_t kMarker = 0xFF0000;

// A named point of the machine screen and the colour it must show.
struct SNamedPoint {
    const char* name;
    int x;
    int y;
    std::uint32_t colour;
};

// The i-dialog card's canvas after the fill: the square's outline (18 pixels
// square, 30 pixels a copy) three times from the top of the stack down, the
// two arrows pointing down at the stack's lower edge 5 pixels in from its
// sides, nothing above or below the stack.
constexpr SNamedPoint kFilled[] = {
    {"above the stack", 158, 84, kWhite},       {"copy 1 top edge", 158, 96, kOutline},
    {"copy 1 left edge", 149, 105, kOutline},   {"copy 1 inside", 158, 105, kWhite},
    {"copy 1 bottom edge", 158, 114, kOutline}, {"copy 2 top edge", 158, 126, kOutline},
    {"copy 2 left edge", 149, 135, kOutline},   {"copy 2 right edge", 167, 135, kOutline},
    {"copy 3 top edge", 158, 156, kOutline},    {"copy 3 right edge", 167, 165, kOutline},
    {"copy 3 bottom edge", 158, 174, kOutline}, {"left marker's shaft", 148, 176, kMarker},
    {"left marker's head", 144, 176, kMarker},  {"right marker's shaft", 168, 176, kMarker},
    {"right marker's head", 172, 176, kMarker}, {"below the stack", 158, 186, kWhite},
};
// After one undo: the square alone where the middle copy was.
constexpr SNamedPoint kUndone[] = {
    {"copy 1 top edge", 158, 96, kWhite},      {"copy 1 left edge", 149, 105, kWhite},
    {"copy 2 top edge", 158, 126, kOutline},   {"copy 2 left edge", 149, 135, kOutline},
    {"copy 2 right edge", 167, 135, kOutline}, {"copy 2 bottom edge", 158, 144, kOutline},
    {"copy 3 top edge", 158, 156, kWhite},     {"copy 3 bottom edge", 158, 174, kWhite},
    {"left marker's shaft", 148, 176, kWhite}, {"right marker's shaft", 168, 176, kWhite},
};

// The named points of `shot` that do not show their colour, "name RRGGBB" each.
template <std::size_t N>
std::vector<std::string> wrongPoints(const hostlink::SSnapshot& shot, const SNamedPoint (&points)[N])
{
    std::vector<std::string> wrong;
    for (const SNamedPoint& point : points) {
        const std::uint32_t colour = CMachineScreen::pixel(shot, point.x, point.y);
        if (colour != point.colour) {
            char text[16];
            std::snprintf(text, sizeof text, " %06X", static_cast<unsigned>(colour));
            wrong.push_back(point.name + std::string(text));
        }
    }
    return wrong;
}

// Takes pictures until every named point shows its colour; the points that
// did not in the last picture (empty once all do).
template <std::size_t N> std::vector<std::string> awaitPoints(CMachineScreen& screen, const SNamedPoint (&points)[N])
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CMachineScreen::kWaitMs);
    std::vector<std::string> wrong{"no picture"};
    while (std::chrono::steady_clock::now() < deadline) {
        const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
        wrong = shot.has_value() ? wrongPoints(*shot, points) : std::vector<std::string>{"no picture"};
        if (wrong.empty()) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return wrong;
}

class EmbroideryEndlessProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4 UICEby=4"); }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }
    // Changes to `mode` and waits until it is the current one.
    std::string changeMode(const std::string& mode) { return changeRunMode(*m_host, mode); }
    // Waits until `count` lines of the program hold `text`.
    bool awaitCount(const std::string& text, std::size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::vector<std::string> lines = m_link.run().lines();
            if (static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
                    return line.find(text) != std::string::npos;
                })) >= count) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // The lines that tell of an error, a fatal error or a failed assertion.
    std::vector<std::string> complaints()
    {
        std::vector<std::string> found;
        const std::vector<std::string> lines = m_link.run().lines();
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found), [](const std::string& line) {
            // A mode change tried before the mode master's first mode is refused and tried again.
            const bool early = line.find("the current SubMode is not known yet!") != std::string::npos;
            // A tap refused while the window is behind with its touches is
            // sent again by the screen's tap.
            const bool tapAgain = line.find("Host tap refused") != std::string::npos;
            return (!early && !tapAgain && line.find("/Error/") != std::string::npos) ||
                   line.find("/FatalError/") != std::string::npos || line.find("Assertion failed") != std::string::npos;
        });
        return found;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

// Entering Embroidery with the shipped square, the i-dialog key opens the
// tool grid and its fill-hoop key the fill dialog (mode 27), which opens with
// the count that fits the hoop (7 x) and its preview. Four taps on the count's
// minus key make it 3 x, and the preview shows three copies with the markers;
// confirm applies the fill, the stitches are made again and the edit view
// (mode 6) shows the three copies stacked in the hoop with the two red
// arrows below them. The whole fill is one undo step: one undo leaves the
// square alone at the place of the middle copy, with nothing left to undo.
TEST_F(EmbroideryEndlessProgram, fillingTheHoopWithThreeRepeats_showsThreeStackedCopiesAndTheMarkers)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    m_host = startAndConnectOnceStarted({2, 6, 85});
    ASSERT_NE(m_host, nullptr);
    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    ASSERT_EQ(runFile(*m_host, "load.xml",
                      "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));

    ASSERT_TRUE(screen.tap(kIDialogX, kIDialogY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_endless_tool_grid.png"));
    ASSERT_TRUE(screen.tap(kFillHoopX, kFillHoopY));
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 27"));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_endless_fill_dialog.png"));
    for (int tap = 0; tap < 4; ++tap) {
        ASSERT_TRUE(screen.tap(kCountMinusX, kCountY));
    }
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_endless_three_repeats.png"));

    ASSERT_TRUE(screen.tap(kConfirmX, kConfirmY));
    ASSERT_TRUE(awaitCount("CUICEbyControl: mode 6", 2));
    EXPECT_EQ(awaitPoints(screen, kFilled), std::vector<std::string>{});
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_endless_filled.png"));

    ASSERT_TRUE(screen.tap(kUndoX, kUndoY));
    EXPECT_EQ(awaitPoints(screen, kUndone), std::vector<std::string>{});
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_endless_undone.png"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// The i-dialog's size key opens the size page, which shows the common size
// of width and height: the shipped machine changes both together
// (`EBY_COMBINE_XY_SCALING`).
TEST_F(EmbroideryEndlessProgram, theSizeKey_showsTheSizePage_withWidthAndHeightTogether)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    m_host = startAndConnectOnceStarted({2, 6, 85});
    ASSERT_NE(m_host, nullptr);
    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    ASSERT_EQ(runFile(*m_host, "load.xml",
                      "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));

    ASSERT_TRUE(screen.tap(kIDialogX, kIDialogY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_endless_tool_grid.png"));
    ASSERT_TRUE(screen.tap(kSizeX, kSizeY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_size_page.png"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hostlinkbb
