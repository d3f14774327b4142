// The embroidery window's design files in the running program, driven by taps over channel 85: a design of the
// user designs is chosen and edited, the save screen opens "MyDesign" and a second save writes a new entry that a
// host lists, a full "MyDesign" shows the storage box and keeps the save screen, and the storage card stays the
// device of the design choice.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

namespace fs = std::filesystem;

// The design choice's tiles (102 pixels apart from (11, 48)), by position.
constexpr int kTileX[] = {62, 164, 266};
constexpr int kTileY = 99;
constexpr int kTileSize = 102;
// The free space of "MyDesign" that the design choice shows, left out of its comparisons: a full one shows 0 %.
constexpr SScreenArea kFreeSpace{297, 7, 93, 31};
// The edit view's design-actions key, the actions' save key, the save view's save tile.
constexpr int kActionsX = 455;
constexpr int kActionsY = 34;
constexpr int kSaveKeyX = 335;
constexpr int kSaveKeyY = 87;
constexpr int kSaveTileX = 62;
constexpr int kSaveTileY = 99;
constexpr const char* kStorageText = "Not enough free Storage-Space! Design cannot be saved!";

class EmbroideryDesignFilesProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        m_link.run().writeTraceLevels("SYM=4 UICEby=4");
        attachModule();
    }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }
    void startInEmbroidery()
    {
        m_host = startAndConnectOnceStarted({2, 5, 85});
        ASSERT_NE(m_host, nullptr);
        const std::string change =
            "<Element v=\"CCmdMACChangeSystemMode\"><RunMode>Embroidery</RunMode><SubMode></SubMode></Element>";
        std::string result;
        for (int attempt = 0; attempt < 20; ++attempt) {
            result = runFile(*m_host, "mode.xml", change);
            if (result != "onCmdExecuterFailed") {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        ASSERT_EQ(result, "onCmdExecuterSuccessful");
        ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
        m_screen = std::make_unique<CMachineScreen>(*m_host);
        // The design choice over the user designs' folders; where the screen lies is kept for the taps.
        ASSERT_TRUE(
            m_screen->waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png", CMachineScreen::kHeight, {kFreeSpace}));
    }
    // Waits for a line holding `text` written after the first `after` lines.
    bool waitForNewLine(const std::string& text, std::size_t after,
                        std::chrono::milliseconds limit = std::chrono::seconds(20))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            const std::vector<std::string> lines = m_link.run().lines();
            for (std::size_t index = after; index < lines.size(); ++index) {
                if (lines[index].find(text) != std::string::npos) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    std::size_t lineCount() { return m_link.run().lines().size(); }
    // Taps and waits until the controller shows `mode`.
    void tapFor(int x, int y, int mode)
    {
        const std::size_t before = lineCount();
        ASSERT_TRUE(m_screen->tap(x, y));
        ASSERT_TRUE(waitForNewLine("CUICEbyControl: mode " + std::to_string(mode), before)) << x << "," << y;
    }
    // The shipped square from the design choice: "Motifs" (the second
    // folder), then its first design, after its four folders (the first
    // tile of the second row); taken over (28), then edited (6).
    void chooseSquare()
    {
        ASSERT_TRUE(m_screen->tap(kTileX[1], kTileY));
        ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_motifs.png", CMachineScreen::kHeight,
                                      {kFreeSpace}));
        const std::size_t before = lineCount();
        ASSERT_TRUE(m_screen->tap(kTileX[0], kTileY + kTileSize));
        ASSERT_TRUE(waitForNewLine("CUICEbyControl: mode 28", before));
        ASSERT_TRUE(waitForNewLine("CUICEbyControl: mode 6", before));
    }
    // From editing to the save screen (mode 2).
    void openSaveScreen()
    {
        // The actions' menu slides in: its save key is tapped once the screen is at rest.
        const std::optional<hostlink::SSnapshot> editing = m_screen->snapshot();
        ASSERT_TRUE(editing.has_value());
        ASSERT_TRUE(m_screen->tap(kActionsX, kActionsY));
        ASSERT_TRUE(m_screen->waitForChangeFrom(*editing).has_value()) << "no menu of the actions";
        tapFor(kSaveKeyX, kSaveKeyY, 2);
    }
    // The host tool's answer to `arguments` (the test's own host lets go first).
    std::string hostTool(const std::string& arguments)
    {
        m_host.reset();
        return m_link.runHostTool(arguments).output;
    }
    fs::path myDesignFolder()
    {
        return m_link.run().dataDirectory() / "EBY_DATA" / "INTERN_EBY_DESIGNS" / "EmbroideryUserDesigns" / "MyDesign";
    }
    std::vector<std::string> complaints()
    {
        std::vector<std::string> found;
        for (const std::string& line : m_link.run().lines()) {
            if (line.find("/FatalError/") != std::string::npos || line.find("Assertion failed") != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::unique_ptr<CMachineScreen> m_screen;
};

TEST_F(EmbroideryDesignFilesProgram, aTappedDesign_isEdited_andTwoSavesWriteANewEntryThatAHostLists)
{
    ASSERT_NO_FATAL_FAILURE(startInEmbroidery());
    ASSERT_NO_FATAL_FAILURE(chooseSquare());
    ASSERT_NO_FATAL_FAILURE(openSaveScreen());
    // The save tile: a new entry, written, back in editing.
    const std::size_t before = lineCount();
    ASSERT_TRUE(m_screen->tap(kSaveTileX, kSaveTileY));
    ASSERT_TRUE(waitForNewLine("CUICEbyControl: mode 3", before));
    ASSERT_TRUE(waitForNewLine("CUICEbyControl: mode 6", before));
    std::vector<std::string> files;
    for (const fs::directory_entry& file : fs::directory_iterator(myDesignFolder())) {
        files.push_back(file.path().filename().string());
    }
    ASSERT_EQ(files.size(), 1U);
    EXPECT_GT(fs::file_size(myDesignFolder() / files[0]), 0U);
    EXPECT_EQ(complaints(), std::vector<std::string>{});
    const std::string listing = hostTool("dir MyDesign");
    EXPECT_NE(listing.find(files[0]), std::string::npos) << listing;
}

TEST_F(EmbroideryDesignFilesProgram, aFullMyDesign_showsTheStorageBox_andTheSaveScreenStays)
{
    // 100 designs on the disk; the folder's list is made again from them.
    fs::remove(m_link.run().dataDirectory() / "INTERN_EBY_DESIGNS7.xml");
    for (int number = 1; number <= 100; ++number) {
        std::ofstream(myDesignFolder() / ("F" + std::to_string(number) + ".exp"), std::ios::binary)
            << std::string("\x14\x00\xec\x00", 4);
    }
    ASSERT_NO_FATAL_FAILURE(startInEmbroidery());
    ASSERT_NO_FATAL_FAILURE(chooseSquare());
    ASSERT_NO_FATAL_FAILURE(openSaveScreen());
    ASSERT_TRUE(subscribe(*m_host, "CMsgUICMessageBoxShow"));
    m_host->keepMessagesOf(5);
    const std::size_t before = lineCount();
    ASSERT_TRUE(m_screen->tap(kSaveTileX, kSaveTileY));
    bool box = false;
    for (int attempt = 0; attempt < 10 && !box; ++attempt) {
        const std::optional<std::string> received = m_host->receiveMessageOn(5, 5000);
        if (!received.has_value()) {
            break;
        }
        box = received->find("CMsgUICMessageBoxShow") != std::string::npos &&
              received->find(kStorageText) != std::string::npos;
    }
    EXPECT_TRUE(box);
    // Saving (3) is left for the save screen (2) at once.
    ASSERT_TRUE(waitForNewLine("CUICEbyControl: mode 3", before));
    ASSERT_TRUE(waitForNewLine("CUICEbyControl: mode 2", before));
    EXPECT_FALSE(waitForNewLine("CUICEbyControl: mode 6", before, std::chrono::seconds(1)));
    EXPECT_EQ(std::distance(fs::directory_iterator(myDesignFolder()), fs::directory_iterator()), 100);
}

}  // namespace
}  // namespace hostlinkbb
