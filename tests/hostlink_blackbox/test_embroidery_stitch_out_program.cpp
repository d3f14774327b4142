// The machine embroiders, as a user works it: the module attached on the panel, the program restarted, a design of two
// colours chosen and stitched out from the screen, the pedal pressed on the panel. A host only watches: the XY
// positions, the stitching messages and the program's lines.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";
// Panel places in the window's pixels: the card of the module and its hoops
// (which attaches the module when it shows), the hoop "Small" (code 2) on it,
// the embroidery key and the pedal.
constexpr int kHoopCardX = 1049;
constexpr int kHoopCardY = 650;
constexpr int kSmallHoopX = 511 + 241 + 35;
constexpr int kSmallHoopY = 532 + 55 + 58;
constexpr int kEmbroideryKeyX = 860;
constexpr int kEmbroideryKeyY = 115;
constexpr int kPedalX = 150;
constexpr int kPedalY = 650;

class EmbroideryStitchOutProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { writeTraceLevels(m_link.run()); }
    void TearDown() override
    {
        m_host.reset();
        for (std::unique_ptr<CHostLinkRun>& later : m_later) {
            if (later->run().isRunning()) {
                later->run().sendSignal(SIGTERM);
                later->run().waitForExit(std::chrono::milliseconds(60000));
            }
            for (const std::string& line : later->run().lines()) {
                EXPECT_EQ(line.find("Assertion failed! ("), std::string::npos) << line;
                if (::testing::Test::HasFailure()) {
                    std::fprintf(stderr, "restarted: %s\n", line.c_str());
                }
            }
        }
        HostLinkProgramTest::TearDown();
    }
    static void writeTraceLevels(blackbox::CProgramRun& run)
    {
        os::CSettingsStore(run.settingsFile().string())
            .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "SYM=4 UICEby=4 USC=4 MSSOM2=4");
    }
    // The run now: the first, or the last restart.
    CHostLinkRun& link() { return m_later.empty() ? m_link : *m_later.back(); }
    blackbox::CProgramRun& run() { return link().run(); }
    bool startProgram()
    {
        if (!link().start() || !run().waitForLine(kStartLine)) {
            return false;
        }
        m_host = link().connectHost();
        return m_host != nullptr && awaitChannels(*m_host, {2, 5, 6, 85});
    }
    // The machine switched on again after the run ended: its data directory
    // and its settings (the panel's kept items live there) on a fresh port.
    bool restart()
    {
        namespace fs = std::filesystem;
        m_host.reset();
        blackbox::CProgramRun& before = run();
        auto next = std::make_unique<CHostLinkRun>();
        std::error_code error;
        fs::remove_all(next->run().dataDirectory(), error);
        fs::copy(before.dataDirectory(), next->run().dataDirectory(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        fs::copy_file(before.settingsFile(), next->run().settingsFile(), fs::copy_options::overwrite_existing, error);
        if (error) {
            return false;
        }
        os::CSettingsStore(next->run().settingsFile().string())
            .writeDword("Software\\Velmora\\Vxk\\UCSWin32", "Port", next->run().hostLinkPort());
        m_later.push_back(std::move(next));
        return startProgram();
    }
    bool stopProgram(int signalNumber)
    {
        m_host.reset();
        return run().sendSignal(signalNumber) && run().waitForExit(std::chrono::milliseconds(60000)).has_value();
    }
    bool tapWindow(int x, int y)
    {
        const bool answered = m_host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeTapRequest(x, y)) &&
                              m_host->receiveMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs).has_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return answered;
    }
    // How many lines hold `text`.
    std::size_t countLines(const std::string& text)
    {
        const std::vector<std::string> lines = run().lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    bool awaitLineCount(const std::string& text, std::size_t count, std::chrono::seconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (countLines(text) < count) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    std::vector<std::unique_ptr<CHostLinkRun>> m_later;
    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(EmbroideryStitchOutProgram, thePedalStitchesTheDesign_stopsAtTheColourChange_andStartAgainFinishesIt)
{
    // The module is attached on the panel; it counts from the next start on.
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(tapWindow(kHoopCardX, kHoopCardY));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(stopProgram(SIGTERM));
    ASSERT_TRUE(restart());
    for (const char* name : {"CMsgEXYMoveStateChanged", "CMsgEBYStitchingStopped", "CMsgEBYStitchingStarted"}) {
        ASSERT_TRUE(subscribe(*m_host, name)) << name;
    }
    m_host->keepMessagesOf(5);
    ASSERT_TRUE(tapWindow(kEmbroideryKeyX, kEmbroideryKeyY));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 0"));
    ASSERT_TRUE(tapWindow(kHoopCardX, kHoopCardY));
    ASSERT_TRUE(tapWindow(kSmallHoopX, kSmallHoopY));

    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));
    // The machine's source, its "Motifs" folder, the square's tile.
    ASSERT_TRUE(screen.tap(212, 22));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_folders.png"));
    ASSERT_TRUE(screen.tap(11 + 102 + 51, 48 + 51));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_motifs.png"));
    ASSERT_TRUE(screen.tap(11 + 51, 48 + 51));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 6"));
    // The stitch-out key at the bottom of the edit view's menu bar: the hoop is detected, the stopped view shows.
    ASSERT_TRUE(screen.tap(455, 235));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 7"));

    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 8", std::chrono::seconds(10)));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 13", std::chrono::seconds(60)));
    // Released and pressed again: the second colour.
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 15", std::chrono::seconds(60)));

    std::vector<std::string> seen;
    for (;;) {
        const std::optional<std::string> message = m_host->receiveMessageOn(5, 200);
        if (!message.has_value()) {
            break;
        }
        seen.push_back(*message);
    }
    for (const std::string& line : seen) {
        std::fprintf(stderr, "seen: %s\n", line.c_str());
    }
    // From the stopped view on (the host's subscriptions above end with a refused injection, an Error line).
    for (const std::string& line : run().linesFrom("CUICEbyControl: mode 7")) {
        EXPECT_EQ(line.find("/Error/"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace hostlinkbb
