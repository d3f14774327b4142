// The personal memory's screens in the running program: the current pattern saved through taps on the save screen becomes a file in the "Personal" device's folder, and deleting it through the delete screen removes it; the free-space gauge shows the free share of the user's budget, bound by the free space the host's device list reports; the combination save screen shown again after a save starts on its ready card.
#include "MachineScreen.h"
#include "ScreenLayout.h"
#include "SwcSewingProgramTest.h"

#include "AdxFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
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
    void prepareSandbox() override
    {
        if (m_seedBytes > 0) {
            std::ofstream(m_link.run().dataDirectory() / "Personal" / "seed.bin", std::ios::binary)
                << std::string(m_seedBytes, 'x');
        }
    }
    std::size_t m_seedBytes{0};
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
    // Whether the screen equals the reference picture `name` within `ms` (as long as the other limits of a slowed
    // program), but for the areas `ignored`.
    bool shows(CMachineScreen& screen, const std::string& name, int ms, const std::vector<SScreenArea>& ignored) const
    {
        const std::optional<PegPicture> reference = pegReadPictureFile(std::string(VXK_PROGRAM_REF_DIR) + "/" + name);
        if (!reference.has_value()) {
            return false;
        }
        const auto deadline = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(ms));
        while (std::chrono::steady_clock::now() < deadline) {
            const auto shot = screen.snapshot();
            if (shot.has_value() &&
                CMachineScreen::firstDifferentRow(*shot, *reference, CMachineScreen::kHeight, ignored) < 0) {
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
    // The gauge and the first list item's picture of the stored pattern (the item at 0, 7 of the content deck at
    // 18, 43): the delete screen is told by the rest.
    const std::vector<SScreenArea> kGaugeAndFirstItem{{335, 7, 93, 31}, {18, 50, 84, 64}};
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
    // touched again until the delete screen shows. The stored pattern's
    // picture, 48 x 34 of its stitches, is then compared with the rest.
    bool deleting = false;
    for (int attempt = 0; attempt < 5 && !deleting; ++attempt) {
        ASSERT_TRUE(screen.tap(kPersonalTabX, kPersonalTabY));
        ASSERT_TRUE(screen.tap(kMenuX, kDeleteY));
        deleting = shows(screen, "memory_personal_delete.png", 2000, kGaugeAndFirstItem);
    }
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "memory_personal_delete.png", CMachineScreen::kHeight, kGauge));
    // The item's number, written in black over its top left, stands apart from the straight stitch's red line.
    const std::optional<hostlink::SSnapshot> listed = screen.snapshot();
    ASSERT_TRUE(listed.has_value());
    EXPECT_TRUE(textClearOfPicture(
        *listed, {18, 50, 18 + 84, 50 + 64}, [](std::uint32_t c) { return c == 0x000000u; },
        [](std::uint32_t c) {
            return ((c >> 16) & 0xFFu) > 0x90u && ((c >> 8) & 0xFFu) < 0x60u && (c & 0xFFu) < 0x60u;
        }));
    ASSERT_TRUE(screen.tap(18 + 42, 43 + 7 + 32));
    // The stored pattern keeps its picture, so the delete asks first, with the picture, and its confirm key (336,
    // 222, 82, 44) deletes.
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "memory_personal_delete_box.png", CMachineScreen::kHeight, kGauge));
    ASSERT_TRUE(screen.tap(336 + 41, 222 + 22));
    ASSERT_TRUE(waitForFiles(before.size())) << personalFiles().size();
    EXPECT_EQ(personalFiles(), before);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "memory_personal_deleted.png", CMachineScreen::kHeight, kGauge));
}

// The personal memory's gauge over a data directory whose "Personal" folder
// already holds `seed` bytes of the user's 5 MiB budget.
struct SGaugeCase {
    std::size_t seed;
    const char* name;
};

class MemoryGaugeProgram : public MemoryScreensProgram, public ::testing::WithParamInterface<SGaugeCase> {
protected:
    static constexpr double kUserBudget = 5242880.0;

    void SetUp() override
    {
        m_seedBytes = GetParam().seed;
        MemoryScreensProgram::SetUp();
    }
    // The reply to "GetDeviceList" on the data exchange ("" when none came).
    // Until the host acknowledged the start notification the service drops
    // commands: notifications are acknowledged and the command sent again.
    std::string deviceList()
    {
        m_host->keepMessagesOf(hostlink::kDataExchangeChannel);
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (!m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxCommand("GetDeviceList"))) {
                return {};
            }
            while (const std::optional<std::string> reply =
                       m_host->receiveMessageOn(hostlink::kDataExchangeChannel, 3000)) {
                const std::optional<hostlink::SAdxMessage> described = hostlink::describeAdx(*reply);
                if (described && hostlink::isAdxNotification(described->name)) {
                    m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge());
                    continue;
                }
                if (described && described->name == "DeviceList") {
                    return described->tree;
                }
                break;
            }
        }
        return {};
    }
    // The free bytes `list` reports for `device` (-1 when it is missing).
    static double freeSpaceOf(const std::string& list, const std::string& device)
    {
        const std::string key = "Device { Name \"" + device + "\" Available \"true\" FreeSpace \"";
        const std::size_t at = list.find(key);
        return at == std::string::npos ? -1.0 : std::atof(list.c_str() + at + key.size());
    }
    // The bytes of the embroidery design files below the data directory (the
    // shipped designs and fonts), which the budget counts as the user's.
    std::uintmax_t designBytes()
    {
        std::uintmax_t total = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(m_link.run().dataDirectory())) {
            std::string ending = file.path().extension().string();
            std::transform(ending.begin(), ending.end(), ending.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            for (const char* design : {".exp", ".dst", ".jef", ".sew", ".pec", ".pes", ".pcs", ".xxx"}) {
                if (file.is_regular_file() && ending == design) {
                    total += file.file_size();
                }
            }
        }
        return total;
    }
    // The last column of the gauge's top inner row (y 9) showing the bar
    // picture's fill, as sampled at the gauge's left (-1 when none).
    static int barEnd(const hostlink::SSnapshot& shot)
    {
        const std::uint32_t fill = CMachineScreen::pixel(shot, 336, 9);
        int end = -1;
        for (int x = 336; x < 335 + 93; ++x) {
            if (CMachineScreen::pixel(shot, x, 9) == fill) {
                end = x;
            }
        }
        return end;
    }
};

// The gauge shows the free part of the user's budget: the budget less what
// the user's files take, no more than the free space the device reports (the
// disk's, far beyond the budget here). With a quarter and with three quarters
// of the budget taken, the bar ends where that share of its 93 pixels ends.
TEST_P(MemoryGaugeProgram, theGaugesFill_isTheFreeShareOfTheUserBudget_boundByTheDevicesFreeSpace)
{
    ASSERT_TRUE(awaitChannels(*m_host, {85}));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "stitch_selection_practical.png"));
    const double reported = freeSpaceOf(deviceList(), "Personal");
    ASSERT_GT(reported, 0.0);
    const double used = static_cast<double>(GetParam().seed) + static_cast<double>(designBytes());
    const double share = std::min(kUserBudget - used, reported) / kUserBudget;

    ASSERT_TRUE(screen.tap(kPersonalTabX, kPersonalTabY));
    ASSERT_TRUE(screen.tap(kMenuX, kSaveY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "memory_personal_save.png", CMachineScreen::kHeight, kGauge));
    // The bar picture's right frame lies on the share's last pixel; its fill
    // ends one before. The other shipped files take a few hundred bytes more.
    const int expected = 335 + static_cast<int>(93.0 * share) - 2;
    int end = -1;
    for (int look = 0; look < 50; ++look) {
        const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
        ASSERT_TRUE(shot.has_value());
        end = barEnd(*shot);
        if (std::abs(end - expected) <= 1) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_NEAR(end, expected, 1) << "share " << share << " of " << reported << " bytes free";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MemoryGaugeProgram,
                         ::testing::Values(SGaugeCase{5242880 / 4, "quarterTaken"},
                                           SGaugeCase{5242880 / 4 * 3, "threeQuartersTaken"}),
                         [](const ::testing::TestParamInfo<SGaugeCase>& caseInfo) { return caseInfo.param.name; });

class CombinationSaveProgram : public MemoryScreensProgram {
protected:
    std::vector<std::int32_t> notifiedIds() const override { return {kCombinationMode}; }

    // The save slot: the list frame at (13, 42), the slot deck at (9, 8) in
    // it, 201 x 64.
    static constexpr int kSlotLeft = 13 + 9;
    static constexpr int kSlotTop = 42 + 8;
    static constexpr int kSlotWidth = 201;
    static constexpr int kSlotHeight = 64;
    static constexpr int kCombinationSaveY = 149 + 24;
    static constexpr std::int32_t kCombinationMode = 81;  // SEW_MODE_IS_COMBINATION

    // The slot's pixels in `shot`, row by row, but for its last columns,
    // which the next cell of the list (a stored combination) overlaps.
    static std::vector<std::uint32_t> slotPixels(const hostlink::SSnapshot& shot)
    {
        std::vector<std::uint32_t> pixels;
        for (int y = kSlotTop; y < kSlotTop + kSlotHeight; ++y) {
            for (int x = kSlotLeft; x < kSlotLeft + kSlotWidth - 8; ++x) {
                pixels.push_back(CMachineScreen::pixel(shot, x, y));
            }
        }
        return pixels;
    }
};

// In combination mode the file menu's save entry opens the combination save
// screen with its slot ready (card 0); a tap on the slot saves the combination,
// the slot turns to its done card and the screen closes by itself. Shown again,
// the screen starts on the ready card once more, the stored combination listed
// beside it.
TEST_F(CombinationSaveProgram, shownAgainAfterASave_theSaveScreenStartsOnItsReadyCard)
{
    ASSERT_TRUE(awaitChannels(*m_host, {85}));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "stitch_selection_practical.png"));
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kCombinationMode, 1})));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kCombinationMode) == "1"; }));
    ASSERT_TRUE(inject("<Message TYPE=\"CMsgSWCSelectPattern\"><Nr>2 </Nr></Message>"));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "memory_combination_sewing.png"));

    ASSERT_TRUE(screen.tap(kPersonalTabX, kPersonalTabY));
    ASSERT_TRUE(screen.tap(kMenuX, kCombinationSaveY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "memory_combination_save.png", CMachineScreen::kHeight, kGauge));
    const std::optional<hostlink::SSnapshot> first = screen.snapshot();
    ASSERT_TRUE(first.has_value());

    // Saved, the done card closes the screen by itself: the sewing screen
    // again, its right-hand deck on the file menu.
    // A tap while the screen still slides in is lost: the slot is touched
    // again while it stays ready.
    const std::vector<std::uint32_t> ready = slotPixels(*first);
    bool taken = false;
    for (int attempt = 0; attempt < 5 && !taken; ++attempt) {
        ASSERT_TRUE(screen.tap(kSlotLeft + kSlotWidth / 2, kSlotTop + kSlotHeight / 2));
        for (int look = 0; look < 20 && !taken; ++look) {
            const std::optional<hostlink::SSnapshot> now = screen.snapshot();
            ASSERT_TRUE(now.has_value());
            taken = slotPixels(*now) != ready;
            if (!taken) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }
    ASSERT_TRUE(taken) << "the slot did not take a tap";
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "memory_combination_saved.png"));

    // The save screen first taken after the closing can be lost while the
    // right-hand deck slides in: the entry is touched again until it shows.
    bool shown = false;
    for (int attempt = 0; attempt < 5 && !shown; ++attempt) {
        ASSERT_TRUE(screen.tap(kPersonalTabX, kPersonalTabY));
        ASSERT_TRUE(screen.tap(kMenuX, kCombinationSaveY));
        shown = shows(screen, "memory_combination_save_again.png", 2000, kGauge);
    }
    ASSERT_TRUE(
        screen.waitFor(VXK_PROGRAM_REF_DIR, "memory_combination_save_again.png", CMachineScreen::kHeight, kGauge));
    const std::optional<hostlink::SSnapshot> again = screen.snapshot();
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(slotPixels(*again) == slotPixels(*first)) << "the slot does not show its ready card";
}

}  // namespace
}  // namespace hostlinkbb
