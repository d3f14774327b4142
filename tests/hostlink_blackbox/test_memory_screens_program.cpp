// The personal memory's screens in the running program: the current pattern saved through taps on the save screen becomes a file in the "Personal" device's folder, and deleting it through the delete screen removes it.
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

namespace fs = std::filesystem;
using namespace sewing;

class MemoryScreensProgram : public SwcSewingProgramTest {
protected:
    std::vector<std::int32_t> notifiedIds() const override { return {}; }
    std::vector<std::string> subscriptions() const override { return {}; }

    // The stored patterns of the personal memory: the ".usd" files in its folder.
    std::vector<std::string> personalFiles()
    {
        std::vector<std::string> names;
        const fs::path folder = m_link.run().dataDirectory() / "Personal";
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            if (entry.path().extension() == ".usd") {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }
    bool waitForFiles(std::size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (personalFiles().size() != count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return personalFiles().size() == count;
    }
    // Whether the screen equals the reference picture `name` within `ms`.
    bool shows(CMachineScreen& screen, const std::string& name, int ms) const
    {
        const std::optional<PegPicture> reference = pegReadPictureFile(std::string(VXK_PROGRAM_REF_DIR) + "/" + name);
        if (!reference.has_value()) {
            return false;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < deadline) {
            const auto shot = screen.snapshot();
            if (shot.has_value() &&
                CMachineScreen::firstDifferentRow(*shot, *reference, CMachineScreen::kHeight, kGauge) < 0) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The selection card of the sewing screen stands at x 232: its sixth tab
    // (197, 225) opens the personal memory's file menu (entries at 23, 99
    // and 23, 149).
    static constexpr int kPersonalTabX = 232 + 197 + 24;
    static constexpr int kPersonalTabY = 225 + 22;
    static constexpr int kMenuX = 232 + 23 + 80;
    static constexpr int kSaveY = 99 + 24;
    static constexpr int kDeleteY = 149 + 24;
    // The free-space gauge of the personal memory shows the free space of the
    // disk the data directory lies on: left out of the comparisons.
    const std::vector<SScreenArea> kGauge{{335, 7, 93, 31}};
};

TEST_F(MemoryScreensProgram, thePatternSavedThroughTaps_isAFileOfThePersonalFolder_deletedThroughTapsItGoes)
{
    ASSERT_TRUE(awaitChannels(*m_host, {85}));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "stitch_selection_practical.png"));
    const std::vector<std::string> before = personalFiles();

    // The save screen: its slot (5, 5) in the list frame (17, 45) saves;
    // saved, the screen closes by itself.
    ASSERT_TRUE(screen.tap(kPersonalTabX, kPersonalTabY));
    ASSERT_TRUE(screen.tap(kMenuX, kSaveY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "memory_personal_save.png", CMachineScreen::kHeight, kGauge));
    ASSERT_TRUE(screen.tap(17 + 5 + 38, 45 + 5 + 32));
    ASSERT_TRUE(waitForFiles(before.size() + 1)) << personalFiles().size();

    // The delete screen lists the stored pattern with its delete mark; a
    // touch on it (the first item at 0, 7 of the content deck at 18, 43)
    // deletes it.
    // The save screen closes by itself after the save; the delete entry is
    // touched again until the delete screen shows.
    bool deleting = false;
    for (int attempt = 0; attempt < 5 && !deleting; ++attempt) {
        ASSERT_TRUE(screen.tap(kPersonalTabX, kPersonalTabY));
        ASSERT_TRUE(screen.tap(kMenuX, kDeleteY));
        deleting = shows(screen, "memory_personal_delete.png", 2000);
    }
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "memory_personal_delete.png", CMachineScreen::kHeight, kGauge));
    ASSERT_TRUE(screen.tap(18 + 42, 43 + 7 + 32));
    ASSERT_TRUE(waitForFiles(before.size())) << personalFiles().size();
    EXPECT_EQ(personalFiles(), before);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "memory_personal_deleted.png", CMachineScreen::kHeight, kGauge));
}

}  // namespace
}  // namespace hostlinkbb
