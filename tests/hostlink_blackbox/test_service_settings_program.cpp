// The service pages of the settings, encoder and test-run group in the running program: the two-step factory reset
// and the order of what it sends, the customer settings saved onto the stick and a failing save, the encoder
// calibration and check pages over values a host broadcasts, and the bobbin winder's and the main motor's tests.
#include "HostLinkProgramTest.h"
#include "ScreenProgramTest.h"
#include "MachineScreen.h"
#include "ParameterNotices.h"
#include "SandboxArchive.h"

#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

// A script that runs until it is stopped: the machine's test of a sub mode
// while it runs.
const std::string kLongRun = "<root><CCmdComposite><Commands>" +
                             testsupport::element("CCmdWait", "<TimeoutMs>60000</TimeoutMs>") +
                             "</Commands></CCmdComposite></root>";
// A script that fails at once.
const std::string kFailing =
    "<root><CCmdComposite><Commands>" + testsupport::element("CCmdSetVariable", "<Name>Found</Name><Value>0</Value>") +
    testsupport::element("CCmdCheckVariable", "<Name>Found</Name><Value>1</Value><TimeoutMs>0</TimeoutMs>") +
    "</Commands></CCmdComposite></root>";

// The encoder's count as the encoder page shows it (RUS_TEST), and the
// calibrated reading beside it (SRC_VALUE_LONG), which the page's script
// publishes after the count.
constexpr std::int32_t kEncoderSensorValue = 180;
constexpr std::int32_t kEncoderReading = 506;

class ServiceSettingsProgram : public ScreenProgramTest {
protected:
    // Channel 5 is kept while the screen is read (`startAndConnect`), channel 1 too by a test that listens.
    // Runs a host script of `commands`; channel-5 messages that come meanwhile are kept for `collect`, the
    // parameter notices for `awaitEncoderPage`.
    std::string runScript(hostlink::CHostLinkClient& host, const std::string& commands)
    {
        return runFile(host, "host.xml", commands, [this](const hostlink::SMessage& message) {
            if (message.channel == 5) {
                m_events.push_back(message.payload);
            } else {
                m_notices.keep(message);
            }
        });
    }
    std::string changeMode(hostlink::CHostLinkClient& host, const std::string& subMode)
    {
        return runScript(host, testsupport::element("CCmdMACChangeSystemMode",
                                                    "<RunMode>Service</RunMode><SubMode>" + subMode + "</SubMode>"));
    }
    // The channel-5 messages up to the first that holds `text` (empty when
    // none comes in time); the kept ones first.
    std::vector<std::string> collect(hostlink::CHostLinkClient& host, const std::string& text, int limitMs)
    {
        std::vector<std::string> seen;
        const auto take = [&](const std::string& message) {
            seen.push_back(message);
            return message.find(text) != std::string::npos;
        };
        while (!m_events.empty()) {
            const std::string first = m_events.front();
            m_events.erase(m_events.begin());
            if (take(first)) {
                return seen;
            }
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> message = host.receiveMessageOn(5, 100);
            if (message.has_value() && take(*message)) {
                return seen;
            }
        }
        for (const std::string& one : seen) {
            std::fprintf(stderr, "heard on 5: %s\n", one.c_str());
        }
        return {};
    }
    bool heard(hostlink::CHostLinkClient& host, const std::string& text, int limitMs)
    {
        return !collect(host, text, limitMs).empty();
    }
    // The sewing screen, the start menu, then the page of `subMode`.
    ::testing::AssertionResult enterPage(hostlink::CHostLinkClient& host, CMachineScreen& screen,
                                         const std::string& subMode)
    {
        ::testing::AssertionResult sewing = screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png");
        if (!sewing) {
            return sewing;
        }
        if (changeMode(host, "Idle") != "onCmdExecuterSuccessful") {
            return ::testing::AssertionFailure() << "no idle";
        }
        ::testing::AssertionResult menu = screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png");
        if (!menu) {
            return menu;
        }
        if (changeMode(host, subMode) != "onCmdExecuterSuccessful") {
            return ::testing::AssertionFailure() << "no " << subMode;
        }
        // The page is shown a moment after its mode is: a tap before it
        // would go to the menu.
        return screen.waitForLeaving(VXK_PROGRAM_REF_DIR, "service_start_menu.png");
    }
    // The encoder page's sensor value field and its step button show once
    // the page's script has published the sensor value; its first round ends
    // with the reading. A value a host broadcasts before that round ended
    // would be overwritten by it, and a loaded machine takes longer than a
    // picture's wait. The reading may come while the script that opens the
    // page is answered (`runScript` keeps it).
    ::testing::AssertionResult awaitEncoderPage(hostlink::CHostLinkClient& host)
    {
        if (notices::awaitNotice(host, m_notices, kEncoderReading,
                                 static_cast<int>(blackbox::scaledLimit(std::chrono::milliseconds(20000)).count()))) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no notice of " << kEncoderReading << " (" << m_notices.keptCount()
                                             << " parameter messages heard while scripts ran, "
                                             << host.getDroppedKeptCount() << " kept messages dropped)";
    }
    // Where the first message holding `text` stands in `messages` (-1: none).
    static int indexOf(const std::vector<std::string>& messages, const std::string& text)
    {
        const auto found = std::find_if(messages.begin(), messages.end(), [&](const std::string& message) {
            return message.find(text) != std::string::npos;
        });
        return found == messages.end() ? -1 : static_cast<int>(found - messages.begin());
    }

    std::vector<std::string> m_events;
    notices::CEarlyNotices m_notices;
};

// "6g Reset All Settings": the first OK only asks; the second resets scope
// 12, then the stitch settings, then cancels, and the menus come back.
TEST_F(ServiceSettingsProgram, resetAllSettings_theSecondOkResetsThenCancels_inThisOrder)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85}, {5});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    for (const char* name :
         {"CMsgPARResetParameterToFactory", "CMsgSWCResetStitchSettings", "CMsgSRCTestUserConfirmed"}) {
        ASSERT_TRUE(subscribe(*host, name)) << name;
    }
    ASSERT_TRUE(enterPage(*host, screen, "ResetToFactoryVXK"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6g.png"));
    ASSERT_TRUE(screen.tap(332 + 30, 226 + 2 + 20));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6g_question.png"));
    ASSERT_TRUE(screen.tap(332 + 30, 226 + 2 + 20));
    // The first OK sent nothing: the reset is the first message heard.
    const std::vector<std::string> sent = collect(*host, "CMsgSRCTestUserConfirmed", 5000);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(indexOf(sent, "CMsgPARResetParameterToFactory"), 0) << sent[0];
    EXPECT_NE(sent[0].find("<AppScope>12"), std::string::npos) << sent[0];
    EXPECT_EQ(indexOf(sent, "CMsgSWCResetStitchSettings"), 1) << sent[1];
    EXPECT_NE(sent[2].find("<Confirmation>1"), std::string::npos) << sent[2];
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
}

// "1g Save Customer Settings" with the shipped script: running, then saved
// onto the storage stick, with OK, which answers. (The running card is checked by the window's own
// tests: here the picture comes too late to catch it.)
TEST_F(ServiceSettingsProgram, saveCustomerSettings_theShippedScriptSaves_andOkAnswers)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85}, {5});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(subscribe(*host, "CMsgSRCTestResponse"));
    ASSERT_TRUE(subscribe(*host, "CMsgSRCTestUserConfirmed"));
    ASSERT_TRUE(enterPage(*host, screen, "SaveUserSettings"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_1g_save_idle.png"));
    ASSERT_TRUE(screen.tap(15 + 225, 113 + 29));
    EXPECT_TRUE(heard(*host, "<Response>1", 5000));
    EXPECT_TRUE(heard(*host, "<Response>3", 10000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_1g_saved.png"));
    ASSERT_TRUE(screen.tap(410 + 30, 226 + 2 + 20));
    EXPECT_TRUE(heard(*host, "<Confirmation>0", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
}

// A failing save shows its red text with ESC; a load with nothing saved
// fails.
TEST_F(ServiceSettingsProgram, customerSettings_failingScriptsShowTheRedFailure_withEsc)
{
    ASSERT_TRUE(
        putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip", "SaveUserSettings.xml", kFailing));
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85}, {5});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(subscribe(*host, "CMsgSRCTestResponse"));
    ASSERT_TRUE(subscribe(*host, "CMsgSRCTestUserConfirmed"));
    ASSERT_TRUE(enterPage(*host, screen, "SaveUserSettings"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_1g_save_idle.png"));
    ASSERT_TRUE(screen.tap(15 + 225, 113 + 29));
    EXPECT_TRUE(heard(*host, "<Response>4", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_1g_save_failed.png"));
    ASSERT_TRUE(screen.tap(410 + 30, 226 + 2 + 20));
    EXPECT_TRUE(heard(*host, "<Confirmation>1", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));

    ASSERT_EQ(changeMode(*host, "RestoreUserSettings"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_1g_load_idle.png"));
    ASSERT_TRUE(screen.tap(15 + 225, 113 + 29));
    EXPECT_TRUE(heard(*host, "<Response>4", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_1g_load_failed.png"));
}

// "6o Calibrate Magnetic Position Encoder ": the shipped script shows the
// standing shaft at step 0; the decks follow the steps and readings a host
// broadcasts.
TEST_F(ServiceSettingsProgram, encoderCalibration_followsTheStepAndTheReadingAHostBroadcasts)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 2, 5, 6, 85}, {1, 5});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    // Listened to before the page opens: every notice of the reading from then on is the page's own.
    ASSERT_EQ(notices::listenFromNow(*host, {kEncoderSensorValue, kEncoderReading}, kReplyLimitMs), "");
    ASSERT_TRUE(enterPage(*host, screen, "MagneticEncoderAdjustment"));
    ASSERT_TRUE(awaitEncoderPage(*host));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6o_loop_lift.png"));
    const auto broadcast = [&](const char* step, const char* reading) {
        return runScript(*host, testsupport::broadcast("SRC_VALUE", 3, step, "0.0", "2.0") +
                                    testsupport::broadcast("SRC_VALUE_LONG", 2, reading, "0", "359"));
    };
    ASSERT_EQ(broadcast("1.0", "329"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6o_outside.png"));
    ASSERT_EQ(broadcast("1.0", "335"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6o_inside.png"));
    ASSERT_EQ(broadcast("2.0", "335"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6o_confirm.png"));
}

// "4h Signals / Sensors": the angle a host broadcasts lights the top
// reference at 180 and the low one at 9.
TEST_F(ServiceSettingsProgram, encoderCheck_lightsTheReferenceTheAngleStandsIn)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85}, {5});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(enterPage(*host, screen, "SensorMainCrankPosition"));
    const auto angle = [&](const char* degrees) {
        return runScript(*host, testsupport::broadcast("SRC_PPRINT_POSITION", 3, degrees, "0.0", "360.0"));
    };
    ASSERT_EQ(angle("180.0"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_4h_top.png"));
    ASSERT_EQ(angle("185.0"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_4h_none.png"));
    ASSERT_EQ(angle("9.0"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_4h_low.png"));
}

// "4h Signals / Sensors": the labels of its three fields, on every card the angle chooses, are written in one font,
// as the tree lister of the running program names it.
TEST_F(ServiceSettingsProgram, encoderCheck_writesTheLabelsOfItsFieldsInOneFont)
{
    m_link.run().writeTraceLevels("UICM2=4");
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85}, {5});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(enterPage(*host, screen, "SensorMainCrankPosition"));
    // The lister's lines, up to the answer of a look asked for behind it.
    const std::size_t before = m_link.run().lines().size();
    ASSERT_EQ(runFile(*host, "list.xml", "<Element v=\"CCmdUICListTree\"></Element>"), "onCmdExecuterSuccessful");
    runFile(*host, "end.xml", "<Element v=\"CCmdUICInspectLook\"><Name>endOfTheListing</Name></Element>");
    ASSERT_TRUE(m_link.run().waitForLine("no look named endOfTheListing"));
    std::vector<std::string> tree;
    const std::vector<std::string> lines = m_link.run().lines();
    for (std::size_t index = before; index < lines.size(); ++index) {
        const std::size_t at = lines[index].find("UICM2/Info/");
        const std::size_t text = at == std::string::npos ? at : lines[index].find("> ", at);
        if (text != std::string::npos) {
            tree.push_back(lines[index].substr(text + 2));
        }
    }
    // The page: the panel that holds the page's title, and everything below it.
    const auto depth = [](const std::string& line) { return line.find_first_not_of(' '); };
    const auto title = std::find_if(tree.begin(), tree.end(), [](const std::string& line) {
        return line.find("look styleTitle4hSignalsSensors") != std::string::npos;
    });
    ASSERT_NE(title, tree.end());
    auto page = title;
    while (page != tree.begin() && depth(*page) >= depth(*title)) {
        --page;
    }
    static const std::regex kLabel(R"re(text1 "(Position[^"]*)" .*? font (\d+))re");
    std::map<std::string, std::set<std::string>> fontsByLabel;
    std::set<std::string> fonts;
    for (auto line = page + 1; line != tree.end() && depth(*line) > depth(*page); ++line) {
        std::smatch match;
        if (std::regex_search(*line, match, kLabel)) {
            fontsByLabel[match[1]].insert(match[2]);
            fonts.insert(match[2]);
        }
    }
    // The top reference's three cards, the low one's two, and the angle's field.
    EXPECT_EQ(fontsByLabel.size(), 3u) << ::testing::PrintToString(fontsByLabel);
    EXPECT_EQ(fonts.size(), 1u) << ::testing::PrintToString(fontsByLabel);
}

// "5f Motoric": the test key starts the bobbin winder's script and a second
// tap stops it; "6m Start/Stop Unit" starts at each visit and keeps ESC
// while its test runs.
TEST_F(ServiceSettingsProgram, testRuns_bobbinWinderStartsAndStops_andTheMainMotorStartsAtEachVisit)
{
    for (const char* script : {"TestBobbinWinderMotor.xml", "TestStartStopUnit.xml"}) {
        ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip", script, kLongRun));
    }
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85}, {5});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    for (const char* name : {"CMsgSRCTestCommand", "CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed"}) {
        ASSERT_TRUE(subscribe(*host, name)) << name;
    }
    ASSERT_TRUE(enterPage(*host, screen, "TestBobbinWinderMotor"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_5f_idle.png"));
    ASSERT_TRUE(screen.tap(198 + 41, 48 + 29));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(heard(*host, "<Response>1", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_5f_running.png"));
    ASSERT_TRUE(screen.tap(198 + 41, 48 + 29));
    EXPECT_TRUE(heard(*host, "<Command>2", 5000));

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_EQ(changeMode(*host, "TestStartStopUnit"), "onCmdExecuterSuccessful");
        EXPECT_TRUE(heard(*host, "<Command>0", 5000));
        EXPECT_TRUE(heard(*host, "<Response>1", 5000));
        EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6m_running.png"));
        ASSERT_TRUE(screen.tap(410 + 30, 228 + 20));
        EXPECT_TRUE(heard(*host, "<Confirmation>1", 5000));
        EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    }
}

}  // namespace
}  // namespace hostlinkbb
