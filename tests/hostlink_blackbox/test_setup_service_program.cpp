// The setup window's service area in the running program: the menu, the update page with the versions the host reads on channel 1, and the progress pages running the service scripts, as a host sees them on the channel-85 picture and the mode requests, test commands and responses forwarded on channel 5.
#include "HostLinkProgramTest.h"
#include "ScreenProgramTest.h"
#include "MachineScreen.h"
#include "SandboxArchive.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

// Both components: the setup menu's machine-settings button, the
// machine-settings menu's service button, the service menu's update entry.
constexpr int kMachineButton[] = {6 + 311 + 72, 42 + 114 + 51};
constexpr int kServiceButton[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kUpdateEntry[] = {6 + 161 + 72, 42 + 8 + 51};
// The update page's update and save buttons; the save page's start/stop
// button; the upload page's result button on its state deck.
constexpr int kUpdateButton[] = {126, 190};
constexpr int kSaveButton[] = {352, 165};
constexpr int kSaveStartStop[] = {330, 165};
constexpr int kUploadResult[] = {199, 190};

// A script that passes at once, one that fails at once, and one that runs
// until it is stopped.
constexpr const char* kPassingScript =
    "<root><CCmdComposite><Commands><Element v=\"CCmdTrace\"><Level>3</Level><Text>Software upload: written</Text>"
    "</Element></Commands></CCmdComposite></root>";
constexpr const char* kFailingScript =
    "<root><CCmdComposite><Commands><Element v=\"CCmdTrace\"><Level>3</Level><Text>Software upload: no "
    "software</Text></Element><Element v=\"CCmdSetVariable\"><Name>Found</Name><Value>0</Value></Element><Element "
    "v=\"CCmdCheckVariable\"><Name>Found</Name><Value>1</Value><TimeoutMs>0</TimeoutMs></Element></Commands></"
    "CCmdComposite></root>";
constexpr const char* kLongScript =
    "<root><CCmdComposite><Commands><Element v=\"CCmdWait\"><TimeoutMs>60000</TimeoutMs></Element></Commands></"
    "CCmdComposite></root>";

class SetupServiceProgram : public ScreenProgramTest {
protected:
    // The forwarded messages of channel 5 that tell the service step, each
    // "Mode run,sub", "Command n" or "Response n", until `count` came or
    // nothing came for `quietMs`.
    static std::vector<std::string> events(hostlink::CHostLinkClient& host, std::size_t count,
                                           int quietMs = 3 * kReplyLimitMs)
    {
        static const std::regex mode("<RunMode>\\s*(-?\\d+)\\s*</RunMode>\\s*<SubMode>\\s*(-?\\d+)");
        static const std::regex command("<Command>\\s*(-?\\d+)");
        static const std::regex response("<Response>\\s*(-?\\d+)");
        std::vector<std::string> seen;
        while (seen.size() < count) {
            const std::optional<std::string> received = host.receiveMessageOn(5, quietMs);
            if (!received.has_value()) {
                break;
            }
            std::smatch match;
            if (received->find("CMsgMACChangeSystemMode") != std::string::npos &&
                std::regex_search(*received, match, mode)) {
                seen.push_back("Mode " + match[1].str() + "," + match[2].str());
            } else if (received->find("CMsgSRCTestCommand") != std::string::npos &&
                       std::regex_search(*received, match, command)) {
                seen.push_back("Command " + match[1].str());
            } else if (received->find("CMsgSRCTestResponse") != std::string::npos &&
                       std::regex_search(*received, match, response)) {
                seen.push_back("Response " + match[1].str());
            }
        }
        return seen;
    }
    // The program running, the host told of the service step's messages,
    // the update page shown.
    std::unique_ptr<hostlink::CHostLinkClient> openUpdatePage(CMachineScreen*& shown)
    {
        std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6, 85}, {1, 5});
        if (host == nullptr) {
            return nullptr;
        }
        m_screen = std::make_unique<CMachineScreen>(*host);
        shown = m_screen.get();
        EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
        for (const char* name : {"CMsgMACChangeSystemMode", "CMsgSRCTestCommand", "CMsgSRCTestResponse"}) {
            EXPECT_TRUE(subscribe(*host, name)) << name;
        }
        EXPECT_TRUE(inject(*host, "CMsgMACChangeSystemMode", "<RunMode>3 </RunMode><SubMode>1 </SubMode>"));
        EXPECT_EQ(events(*host, 2), (std::vector<std::string>{"Mode 3,1", "Mode 3,1"}));
        EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
        EXPECT_TRUE(settle(*host, "Setup", "Idle"));
        EXPECT_TRUE(m_screen->tap(kMachineButton[0], kMachineButton[1]));
        EXPECT_EQ(events(*host, 1), (std::vector<std::string>{"Mode 3,1"}));
        EXPECT_TRUE(settle(*host, "Setup", "Idle"));
        EXPECT_TRUE(m_screen->tap(kServiceButton[0], kServiceButton[1]));
        EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_service_menu.png"));
        EXPECT_TRUE(m_screen->tap(kUpdateEntry[0], kUpdateEntry[1]));
        EXPECT_EQ(events(*host, 1), (std::vector<std::string>{"Mode 3,1"}));
        EXPECT_TRUE(settle(*host, "Setup", "Idle"));
        return host;
    }
    // The value of text parameter `id` as channel 1 tells it once listened
    // to ("4 <id> <text>" after a 16-bit length).
    static std::string listenedValue(hostlink::CHostLinkClient& host, int id)
    {
        if (!host.sendMessage(1, hostlink::encodeLongs({1, id}))) {
            return "not sent";
        }
        const std::string head = "4 " + std::to_string(id) + " ";
        while (const std::optional<std::string> received = host.receiveMessageOn(1, kReplyLimitMs)) {
            if (received->size() >= 2 && received->substr(2).starts_with(head)) {
                return received->substr(2 + head.size());
            }
        }
        return "no notice";
    }

    std::unique_ptr<CMachineScreen> m_screen;
};

// An upload that succeeds: the upload page starts it half a second after
// its waiting card, shows the confirm banner and returns to the update page.
TEST_F(SetupServiceProgram, theUpdateButton_runsTheUploadScript_andTheUpdatePageFollowsItsSuccess)
{
    ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip", "UploadSoftware.xml",
                               kPassingScript));
    CMachineScreen* screen = nullptr;
    std::unique_ptr<hostlink::CHostLinkClient> host = openUpdatePage(screen);
    ASSERT_NE(host, nullptr);
    // The versions as channel 1 tells them, in the picture's rows: software
    // (the program's), data (the shipped data's own), bootloader (the file
    // system's answer).
    EXPECT_TRUE(listenedValue(*host, 454).starts_with("V"));
    EXPECT_EQ(listenedValue(*host, 507), "V38.01.40");
    EXPECT_EQ(listenedValue(*host, 455), "Undefined Bootloader Version");
    EXPECT_TRUE(screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_service_update.png"));

    ASSERT_TRUE(screen->tap(kUpdateButton[0], kUpdateButton[1]));
    EXPECT_EQ(events(*host, 5),
              (std::vector<std::string>{"Mode 3,161", "Command 0", "Response 1", "Response 3", "Mode 3,1"}));
    EXPECT_TRUE(screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_service_update.png"));
}

// A failing script: the failed card, then the update page after two seconds,
// or at once when tapped.
TEST_F(SetupServiceProgram, aFailingUpload_returnsToTheUpdatePageByItself_orAtOnceWhenTapped)
{
    ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip", "UploadSoftware.xml",
                               kFailingScript));
    CMachineScreen* screen = nullptr;
    std::unique_ptr<hostlink::CHostLinkClient> host = openUpdatePage(screen);
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(screen->tap(kUpdateButton[0], kUpdateButton[1]));
    EXPECT_EQ(events(*host, 4), (std::vector<std::string>{"Mode 3,161", "Command 0", "Response 1", "Response 4"}));
    // The failed card itself is checked in the window's own tests: the
    // picture channel's first snapshot after so quick a failure may be older.
    EXPECT_EQ(events(*host, 1), (std::vector<std::string>{"Mode 3,1"}));
    EXPECT_TRUE(screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_service_update.png"));
    ASSERT_TRUE(settle(*host, "Setup", "Idle"));

    ASSERT_TRUE(screen->tap(kUpdateButton[0], kUpdateButton[1]));
    EXPECT_EQ(events(*host, 4), (std::vector<std::string>{"Mode 3,161", "Command 0", "Response 1", "Response 4"}));
    ASSERT_TRUE(screen->tap(kUploadResult[0], kUploadResult[1]));
    EXPECT_EQ(events(*host, 1, kReplyLimitMs), (std::vector<std::string>{"Mode 3,1"}));
    EXPECT_TRUE(screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_service_update.png"));
}

// A step that runs until stopped: the busy picture, and the start/stop
// button's stop, upon which the script ends failed.
TEST_F(SetupServiceProgram, whileTheSaveRuns_theBusyPictureShows_andTheStartStopButtonStopsIt)
{
    ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip", "SaveUserSettings.xml",
                               kLongScript));
    CMachineScreen* screen = nullptr;
    std::unique_ptr<hostlink::CHostLinkClient> host = openUpdatePage(screen);
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(screen->tap(kSaveButton[0], kSaveButton[1]));
    EXPECT_EQ(events(*host, 3), (std::vector<std::string>{"Mode 3,20", "Command 0", "Response 1"}));
    EXPECT_TRUE(screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_service_save_busy.png"));
    ASSERT_TRUE(screen->tap(kSaveStartStop[0], kSaveStartStop[1]));
    EXPECT_EQ(events(*host, 2), (std::vector<std::string>{"Command 2", "Response 4"}));
    EXPECT_EQ(events(*host, 1), (std::vector<std::string>{"Mode 3,1"}));
}

// As shipped the simulator's program is not replaced from the stick: the
// update writes nothing, says so and fails, and the update page comes back.
TEST_F(SetupServiceProgram, theShippedUpload_writesNoSoftware_andFailsSayingSo)
{
    CMachineScreen* screen = nullptr;
    std::unique_ptr<hostlink::CHostLinkClient> host = openUpdatePage(screen);
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(screen->tap(kUpdateButton[0], kUpdateButton[1]));
    EXPECT_EQ(events(*host, 4), (std::vector<std::string>{"Mode 3,161", "Command 0", "Response 1", "Response 4"}));
    EXPECT_TRUE(m_link.run().waitForLine("No software written: the simulator's program cannot be updated",
                                         std::chrono::seconds(5)));
    EXPECT_EQ(events(*host, 1), (std::vector<std::string>{"Mode 3,1"}));
    EXPECT_TRUE(screen->waitFor(VXK_PROGRAM_REF_DIR, "setup_service_update.png"));
}

}  // namespace
}  // namespace hostlinkbb
