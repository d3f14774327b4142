// The setup window's reset area in the running program with a personal sewing program and a design of the user's stored: the resets' requests and what they delete, the personal programs' dialog after the embroidery reset's, cancel and close, and the deletion of the user's designs with the free-space bar, as a host sees them on the channel-85 picture, the messages forwarded on channel 5 and in the data directory.
#include "HostLinkProgramTest.h"
#include "ScreenProgramTest.h"
#include "MachineScreen.h"

#include "AdxFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

namespace fs = std::filesystem;

// Both components: the setup menu's machine-settings button, the
// machine-settings menu's reset button, the full layout's six buttons and
// the dialogs' three.
constexpr int kMachineButton[] = {6 + 311 + 72, 42 + 114 + 51};
constexpr int kResetButton[] = {6 + 11 + 72, 42 + 114 + 51};
constexpr int kDeletePersonal[] = {17 + 110, 50 + 33};
constexpr int kDeleteMyDesigns[] = {17 + 110, 121 + 33};
constexpr int kResetSewing[] = {242 + 110, 50 + 33};
constexpr int kResetEmbroidery[] = {242 + 110, 121 + 33};
constexpr int kResetAll[] = {242 + 110, 192 + 33};
constexpr int kConfirm[] = {336 + 43, 208 + 22};
constexpr int kCancel[] = {257 + 38, 208 + 22};
constexpr int kClose[] = {392 + 19, 15 + 19};

constexpr char kPersonalProgram[] = "Personal/Straight.usd";
constexpr char kMyDesigns[] = "EBY_DATA/INTERN_EBY_DESIGNS/EmbroideryUserDesigns/MyDesign";
// Half of the user's 5 MB: the free-space bar stands at half.
constexpr std::size_t kDesignBytes = 2621440;
// How long a message that must not come is waited for after the last that came.
const int kLingerMs = 2000 * blackbox::timeScale();

class SetupResetProgram : public ScreenProgramTest {
protected:
    fs::path data() { return m_link.run().dataDirectory(); }
    // The forwarded messages of channel 5 that tell what the area does, each
    // "Mode run,sub", "Reset <scope>" or "Stitch settings", until `count`
    // came or nothing came for a long wait; then, with `lingerMs`, those that
    // still come until nothing came for that time (what must not come at all
    // would come within it); sorted.
    static std::vector<std::string> events(hostlink::CHostLinkClient& host, std::size_t count, int lingerMs = 0)
    {
        static const std::regex mode("<RunMode>\\s*(-?\\d+)\\s*</RunMode>\\s*<SubMode>\\s*(-?\\d+)");
        static const std::regex scope("<AppScope>\\s*(-?\\d+)");
        std::vector<std::string> seen;
        for (;;) {
            const bool lingering = seen.size() >= count;
            if (lingering && lingerMs <= 0) {
                break;
            }
            const std::optional<std::string> received =
                host.receiveMessageOn(5, lingering ? lingerMs : 3 * kReplyLimitMs);
            if (!received.has_value()) {
                break;
            }
            std::smatch match;
            if (received->find("CMsgMACChangeSystemMode") != std::string::npos &&
                std::regex_search(*received, match, mode)) {
                seen.push_back("Mode " + match[1].str() + "," + match[2].str());
            } else if (received->find("CMsgPARResetParameterToFactory") != std::string::npos &&
                       std::regex_search(*received, match, scope)) {
                seen.push_back("Reset " + match[1].str());
            } else if (received->find("CMsgSWCResetStitchSettings") != std::string::npos) {
                seen.push_back("Stitch settings");
            }
        }
        std::sort(seen.begin(), seen.end());
        return seen;
    }
    // Whether `path` in the data directory is there, once a deletion had
    // its time to run (true: still there).
    bool stillThere(const fs::path& path)
    {
        const auto end =
            std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(4 * kReplyLimitMs));
        while (fs::exists(path) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return fs::exists(path);
    }
    // The program running with a personal program and a design of the user
    // stored, the host told of the area's messages, the reset menu shown.
    std::unique_ptr<hostlink::CHostLinkClient> openReset()
    {
        fs::copy_file(data() / "SEW_PC_CARD" / "Straight.usd", data() / kPersonalProgram);
        std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({4, 5, 6, 85}, {4});
        if (host == nullptr) {
            return nullptr;
        }
        // The data exchange takes commands once the host acknowledged its start notification.
        const std::optional<std::string> started =
            host->receiveMessageOn(hostlink::kDataExchangeChannel, 6 * kReplyLimitMs);
        const std::optional<hostlink::SAdxMessage> notice =
            started ? hostlink::describeAdx(*started) : std::optional<hostlink::SAdxMessage>();
        EXPECT_TRUE(notice.has_value() && notice->name == "MachineState") << (notice ? notice->tree : "none");
        EXPECT_TRUE(host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge()));
        // The design as a host stores it, into the device's catalog.
        const std::string store =
            hostlink::frameAdx(hostlink::adxRecord("StoreFile", hostlink::adxRecord("Path", "MyDesign/BIG.EXP")) +
                               std::string(kDesignBytes, 'x'));
        EXPECT_TRUE(host->sendMessage(hostlink::kDataExchangeChannel, store));
        const std::optional<std::string> stored =
            host->receiveMessageOn(hostlink::kDataExchangeChannel, 6 * kReplyLimitMs);
        const std::optional<hostlink::SAdxMessage> answer =
            stored ? hostlink::describeAdx(*stored) : std::optional<hostlink::SAdxMessage>();
        EXPECT_TRUE(answer.has_value() && answer->tree == "Status { Result \"true\" Message 0 }");
        m_screen = std::make_unique<CMachineScreen>(*host);
        EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
        for (const char* name :
             {"CMsgMACChangeSystemMode", "CMsgPARResetParameterToFactory", "CMsgSWCResetStitchSettings"}) {
            EXPECT_TRUE(subscribe(*host, name)) << name;
        }
        EXPECT_TRUE(inject(*host, "CMsgMACChangeSystemMode", "<RunMode>3 </RunMode><SubMode>1 </SubMode>"));
        EXPECT_EQ(events(*host, 2), (std::vector<std::string>{"Mode 3,1", "Mode 3,1"}));
        EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
        EXPECT_TRUE(settle(*host, "Setup", "Idle"));
        EXPECT_TRUE(m_screen->tap(kMachineButton[0], kMachineButton[1]));
        EXPECT_EQ(events(*host, 1), (std::vector<std::string>{"Mode 3,1"}));
        EXPECT_TRUE(settle(*host, "Setup", "Idle"));
        EXPECT_TRUE(m_screen->tap(kResetButton[0], kResetButton[1]));
        EXPECT_EQ(events(*host, 1), (std::vector<std::string>{"Mode 3,118"}));
        // The catalogs opened in the sub mode: the personal program and the
        // design enable their buttons, the design takes half the free space.
        EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_reset_stored.png"));
        EXPECT_TRUE(settle(*host, "Setup", "ResetToFactoryVXK"));
        return host;
    }
    // Taps `button` of the menu, then `exit` of its dialog.
    void choose(const int* button, const int* exit)
    {
        ASSERT_TRUE(m_screen->tap(button[0], button[1]));
        ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_reset_dialog_frame.png", 36));
        ASSERT_TRUE(m_screen->tap(exit[0], exit[1]));
    }

    std::unique_ptr<CMachineScreen> m_screen;
};

TEST_F(SetupResetProgram, theSewingReset_deletesThePersonalProgram_andTheSewingGroupWithTheStitchSettings)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = openReset();
    ASSERT_NE(host, nullptr);
    choose(kResetSewing, kConfirm);
    EXPECT_EQ(events(*host, 3), (std::vector<std::string>{"Mode 3,118", "Reset 8", "Stitch settings"}));
    EXPECT_FALSE(stillThere(data() / kPersonalProgram));
    // All settings: both groups and the stitch settings.
    ASSERT_TRUE(settle(*host, "Setup", "ResetToFactoryVXK"));
    choose(kResetAll, kConfirm);
    EXPECT_EQ(events(*host, 3), (std::vector<std::string>{"Mode 3,118", "Reset 12", "Stitch settings"}));
}

TEST_F(SetupResetProgram, theEmbroideryReset_keepsThePersonalProgram_whichItsOwnDialogDeletesAfterwards)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = openReset();
    ASSERT_NE(host, nullptr);
    choose(kResetEmbroidery, kConfirm);
    EXPECT_EQ(events(*host, 2), (std::vector<std::string>{"Mode 3,118", "Reset 4"}));
    ASSERT_TRUE(settle(*host, "Setup", "ResetToFactoryVXK"));
    // Cancel and close send nothing; the menu asks for its sub mode again.
    choose(kResetEmbroidery, kCancel);
    EXPECT_EQ(events(*host, 1, kLingerMs), (std::vector<std::string>{"Mode 3,118"}));
    choose(kDeletePersonal, kClose);
    EXPECT_EQ(events(*host, 1, kLingerMs), (std::vector<std::string>{"Mode 3,118"}));
    EXPECT_TRUE(fs::exists(data() / kPersonalProgram));
    // The embroidery reset's dialog was the last one shown: the personal
    // programs' own dialog deletes them all the same.
    choose(kDeletePersonal, kConfirm);
    EXPECT_EQ(events(*host, 1, kLingerMs), (std::vector<std::string>{"Mode 3,118"}));
    EXPECT_FALSE(stillThere(data() / kPersonalProgram));
}

TEST_F(SetupResetProgram, deletingTheUsersDesigns_emptiesTheirFolder_andTheFreeSpaceBarFollows)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = openReset();
    ASSERT_NE(host, nullptr);
    choose(kDeleteMyDesigns, kConfirm);
    EXPECT_EQ(events(*host, 1, kLingerMs), (std::vector<std::string>{"Mode 3,118"}));
    EXPECT_FALSE(stillThere(data() / kMyDesigns / "BIG.EXP"));
    for (const fs::directory_entry& entry : fs::directory_iterator(data() / kMyDesigns)) {
        EXPECT_EQ(entry.path().filename().string().rfind('.', 0), 0u) << entry.path();
    }
    EXPECT_TRUE(fs::exists(data() / kPersonalProgram));
    // The bar full, the button disabled.
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_reset_designs_deleted.png"));
}

}  // namespace
}  // namespace hostlinkbb
