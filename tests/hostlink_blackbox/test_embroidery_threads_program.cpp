// The thread colour view in the running program over the shipped thread chart: from the edit view of a shipped design its menu column opens the view, a row's chart key shows the chart's threads, and the thread number typed on the number card gives the stop layer that thread and closes the card, without an error or an assertion.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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

constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";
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
    void SetUp() override
    {
        os::CSettingsStore(m_link.run().settingsFile().string())
            .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "SYM=4 UICEby=4");
    }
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

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(EmbroideryThreadsProgram, theShippedChart_isListed_andATypedThreadNumberGoesToTheStopLayer)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    ASSERT_TRUE(m_link.start());
    ASSERT_TRUE(m_link.run().waitForLine(kStartLine));
    m_host = m_link.connectHost();
    ASSERT_NE(m_host, nullptr);
    ASSERT_TRUE(awaitChannels(*m_host, {2, 85}));
    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    EXPECT_EQ(runFile(*m_host, "load.xml",
                      "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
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

}  // namespace
}  // namespace hostlinkbb
