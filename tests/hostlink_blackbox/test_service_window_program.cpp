// The service window in the running program: the start menu as a host sees it on the channel-85 picture, the
// parameter and mode requests it sends as it shows, the check-out script it runs, and the pages of sub modes.
#include "HostLinkProgramTest.h"
#include "ScreenProgramTest.h"
#include "MachineScreen.h"
#include "SandboxArchive.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

class ServiceWindowProgram : public ScreenProgramTest {
protected:
    // Runs a host script that asks for (run mode, sub mode) by their names.
    // Channel-1 texts that came while a script ran are kept for `heard`.
    std::string changeMode(hostlink::CHostLinkClient& host, const std::string& runMode, const std::string& subMode)
    {
        return runFile(host, "mode.xml",
                       testsupport::element("CCmdMACChangeSystemMode",
                                            "<RunMode>" + runMode + "</RunMode><SubMode>" + subMode + "</SubMode>"),
                       [this](const hostlink::SMessage& message) {
                           if (message.channel == 5) {
                               m_events.push_back(message.payload);
                           }
                           if (message.channel == 1) {
                               for (const std::string& text :
                                    hostlink::decodeTexts(message.payload).value_or(std::vector<std::string>{})) {
                                   m_parameterTexts.push_back(text);
                               }
                           }
                       });
    }
    // Waits until a message on `channel` holds `text` (channel 1: one of its
    // texts is `text`); the messages before it are dropped.
    bool heard(hostlink::CHostLinkClient& host, std::uint8_t channel, const std::string& text, int limitMs)
    {
        std::vector<std::string> seen;
        if (channel == 1 &&
            std::find(m_parameterTexts.begin(), m_parameterTexts.end(), text) != m_parameterTexts.end()) {
            return true;
        }
        if (channel == 5) {
            const auto kept = std::find_if(m_events.begin(), m_events.end(), [&](const std::string& event) {
                return event.find(text) != std::string::npos;
            });
            if (kept != m_events.end()) {
                m_events.erase(m_events.begin(), kept + 1);
                return true;
            }
            m_events.clear();
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> message = host.receiveMessageOn(channel, 100);
            if (!message.has_value()) {
                continue;
            }
            if (channel != 1) {
                if (message->find(text) != std::string::npos) {
                    return true;
                }
                seen.push_back(*message);
                continue;
            }
            for (const std::string& one : hostlink::decodeTexts(*message).value_or(std::vector<std::string>{})) {
                if (one == text) {
                    return true;
                }
                seen.push_back(one);
            }
        }
        for (const std::string& one : seen) {
            std::fprintf(stderr, "heard on %d: %s\n", channel, one.c_str());
        }
        return false;
    }
    // Enters the start menu from the sewing screen (a service sub mode
    // above idle keeps the sewing screen), then `subMode`.
    ::testing::AssertionResult enterPage(hostlink::CHostLinkClient& host, CMachineScreen& screen,
                                         const std::string& subMode)
    {
        if (changeMode(host, "Service", "Idle") != "onCmdExecuterSuccessful") {
            return ::testing::AssertionFailure() << "no idle";
        }
        ::testing::AssertionResult menu = screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png");
        if (!menu) {
            return menu;
        }
        // What the page sends as it comes is kept while its picture is awaited.
        host.keepMessagesOf(5);
        if (changeMode(host, "Service", subMode) != "onCmdExecuterSuccessful") {
            return ::testing::AssertionFailure() << "no " << subMode;
        }
        // The page is shown a moment after its mode is.
        return screen.waitForLeaving(VXK_PROGRAM_REF_DIR, "service_start_menu.png");
    }

    // The mode requests ("asked <sub mode>") and the modes entered
    // ("entered <sub mode>") among forwarded `events`, in their order.
    static std::vector<std::string> modeEvents(const std::vector<std::string>& events)
    {
        std::vector<std::string> modes;
        for (const std::string& event : events) {
            const bool request = event.find("\"CMsgMACChangeSystemMode\"") != std::string::npos;
            if (!request && event.find("\"CMsgMACSystemModeChanged\"") == std::string::npos) {
                continue;
            }
            const std::size_t at = event.find("<SubMode>");
            const std::size_t from = at == std::string::npos ? at : at + 9;
            modes.push_back(
                std::string(request ? "asked " : "entered ") +
                (at == std::string::npos ? "?" : event.substr(from, event.find_first_of(" <", from) - from)));
        }
        return modes;
    }

    std::vector<std::string> m_parameterTexts;
    std::vector<std::string> m_events;
};

// "11 Check-Out" runs on the start menu: it moves the needle swing, the feed
// and the tension disc and reads each back, looks at the tension's light
// barrier and the foot control, and shows the result in a box; a foot
// control held down is found and named.
TEST_F(ServiceWindowProgram, serviceIdle_showsTheStartMenu_andCheckOutMeasuresOnTheMenu)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgCMDOutput"));

    ASSERT_EQ(changeMode(*host, "Service", "Idle"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));

    constexpr int kCheckOut[] = {168 + 72, 209 + 26};
    constexpr int kBoxOk[] = {336 + 41, 222 + 22};
    const auto footControl = [&host](const char* value) {
        return inject(*host, "CMsgPFEChangeItemValue",
                      std::string("<itemId>\"FootControlSensor\"</itemId><value>") + value + " </value>");
    };
    // As shipped: every part reaches its place, the box says so, and its OK
    // leaves the start menu.
    ASSERT_TRUE(screen.tap(kCheckOut[0], kCheckOut[1]));
    for (const char* line :
         {"Check-out: needle at 4.5", "Check-out: needle at -4.5", "Check-out: feed stroke 3",
          "Check-out: feed stroke -3", "Check-out: tension disc at step 600", "Check-out: tension light barrier lit",
          "Check-out: foot control at 0", "Check-out: all checks passed"}) {
        EXPECT_TRUE(heard(*host, 5, line, 10000)) << line;
    }
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_checkout_passed.png"));
    ASSERT_TRUE(screen.tap(kBoxOk[0], kBoxOk[1]));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));

    // The foot control held halfway down: the check-out reads it and names it.
    ASSERT_TRUE(footControl("0.5"));
    ASSERT_TRUE(screen.tap(kCheckOut[0], kCheckOut[1]));
    EXPECT_TRUE(heard(*host, 5, "Check-out: the foot control is not at rest", 10000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_checkout_foot_control.png"));
    ASSERT_TRUE(screen.tap(kBoxOk[0], kBoxOk[1]));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));

    // Let go, it passes again.
    ASSERT_TRUE(footControl("0"));
    ASSERT_TRUE(screen.tap(kCheckOut[0], kCheckOut[1]));
    EXPECT_TRUE(heard(*host, 5, "Check-out: all checks passed", 10000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_checkout_passed.png"));
}

TEST_F(ServiceWindowProgram, aPageSubModeFromSetup_staysOnItsPage_andIdleBringsTheStartMenuBack)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_EQ(changeMode(*host, "Setup", "Idle"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
    // From here on every mode request and every mode entered is heard, in
    // the order the machine handles them: the events that came before a
    // picture are heard before it.
    ASSERT_TRUE(subscribe(*host, "CMsgMACChangeSystemMode"));
    ASSERT_TRUE(subscribe(*host, "CMsgMACSystemModeChanged"));
    host->keepMessagesOf(5);
    m_events.clear();
    // The basting solenoid's test page, which starts nothing as it shows.
    ASSERT_EQ(changeMode(*host, "Service", "TestBastingSolenoid"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_4k_idle.png"));
    while (const std::optional<std::string> event = host->receiveMessageOn(5, 0)) {
        m_events.push_back(*event);
    }
    // Up to the page's picture the host heard its own request and the page's
    // sub mode entered, nothing else: nothing asked for the idle sub mode
    // behind the host's back.
    EXPECT_EQ(modeEvents(m_events), (std::vector<std::string>{"asked 99", "entered 99"}));

    // The host's own request brings the start menu back (whose show asks
    // for its sub mode once more).
    m_events.clear();
    ASSERT_EQ(changeMode(*host, "Service", "Idle"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    while (const std::optional<std::string> event = host->receiveMessageOn(5, 0)) {
        m_events.push_back(*event);
    }
    const std::vector<std::string> modes = modeEvents(m_events);
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.front(), "asked 1");
    EXPECT_NE(std::find(modes.begin(), modes.end(), "entered 1"), modes.end()) << ::testing::PrintToString(modes);
}

TEST_F(ServiceWindowProgram, interfacePage7a_failsWithoutTheModule_passesWithIt_andOkBringsTheStartMenuBack)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgSRCTestCommand"));
    ASSERT_TRUE(subscribe(*host, "CMsgSRCTestResponse"));
    ASSERT_TRUE(subscribe(*host, "CMsgSRCTestUserConfirmed"));
    ASSERT_TRUE(enterPage(*host, screen, "InterfaceEmbroidery"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_7a_idle.png"));

    // Without the embroidery module the test fails and says so; ESC
    // answers.
    ASSERT_TRUE(screen.tap(198 + 41, 48 + 29));
    EXPECT_TRUE(heard(*host, 5, "<Response>4", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_7a_no_module.png"));
    ASSERT_TRUE(screen.tap(410 + 30, 228 + 20));
    EXPECT_TRUE(heard(*host, 5, "CMsgSRCTestUserConfirmed", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));

    // The module attached on the panel, the test button starts the page's
    // script again: running, then passed.
    ASSERT_TRUE(inject(*host, "CMsgPFEChangeItemValue", "<itemId>\"EmbroideryModule\"</itemId><value>1 </value>"));
    ASSERT_TRUE(enterPage(*host, screen, "InterfaceEmbroidery"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_7a_idle.png"));
    ASSERT_TRUE(screen.tap(198 + 41, 48 + 29));
    EXPECT_TRUE(heard(*host, 5, "CMsgSRCTestCommand", 5000));
    EXPECT_TRUE(heard(*host, 5, "<Response>1", 5000));
    EXPECT_TRUE(heard(*host, 5, "<Response>3", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_7a_passed.png"));

    // OK answers, and the service menu comes back.
    ASSERT_TRUE(screen.tap(335 + 30, 228 + 20));
    EXPECT_TRUE(heard(*host, 5, "CMsgSRCTestUserConfirmed", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
}

// "4j USB Host Interface": the test writes a file onto the storage stick and
// reads it back into a copy; passed, OK and ESC show. With the stick pulled
// (its folder gone) the test fails, says why, and offers only ESC.
TEST_F(ServiceWindowProgram, interfacePage4j_writesAndReadsTheStick_andWithoutItShowsTheFailureAndOnlyEsc)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgSRCTestResponse"));
    ASSERT_TRUE(enterPage(*host, screen, "InterfaceUSBHost"));
    // The page is shown a moment after its mode: a tap before it would go to
    // the menu.
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_4j_idle.png"));
    ASSERT_TRUE(screen.tap(198 + 41, 48 + 29));
    EXPECT_TRUE(heard(*host, 5, "<Response>3", 5000));
    const std::filesystem::path stick = m_link.run().dataDirectory() / "PC_CARD";
    const auto content = [](const std::filesystem::path& path) { return testsupport::readFile(path); };
    EXPECT_EQ(content(stick / "usbtest.txt"), "USB host interface test\r\n");
    EXPECT_EQ(content(stick / "usbtest_copy.txt"), "USB host interface test\r\n");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_4j_passed.png"));

    std::filesystem::remove_all(stick);
    ASSERT_TRUE(screen.tap(198 + 41, 48 + 29));
    EXPECT_TRUE(heard(*host, 5, "<Response>4", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_4j_failed.png"));
}

// "6j Adjust Thread Tension" with an adjustment that passes, having written
// the steps 12 and 34: OK answers, then marks the steps done and saves.
TEST_F(ServiceWindowProgram, adjustThreadTension_aPassingAdjustment_okAnswersThenMarksTheStepsDoneAndSaves)
{
    const auto steps = [](const char* name, const char* value) {
        return "<Element v=\"CCmdPARChangeParameter\"><ParamName>" + std::string(name) +
               "</ParamName><ParamValue v=\"VARIANT\"><VARIANT_TYPE>2</VARIANT_TYPE><VARIANT_VALUE>" + value +
               "</VARIANT_VALUE></ParamValue></Element>";
    };
    ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip", "AdjustThreadTension.xml",
                               "<root><CCmdComposite><Commands>" + steps("SRC_TTA_LOWER_TENSION_STEPS", "12") +
                                   steps("SRC_TTA_HIGHER_TENSION_STEPS", "34") + "</Commands></CCmdComposite></root>"));
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 2, 5, 6, 85}, {1});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    for (const char* name : {"CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed", "CMsgPARSaveParameterSettings"}) {
        ASSERT_TRUE(subscribe(*host, name)) << name;
    }
    // The host hears of the steps and of the flag on the parameter channel.
    for (const std::int32_t id : {427, 428, 429}) {
        ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, id})));
    }
    ASSERT_TRUE(enterPage(*host, screen, "AdjustThreadTension"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6j_idle.png"));

    ASSERT_TRUE(screen.tap(198 + 41, 48 + 29));
    EXPECT_TRUE(heard(*host, 5, "<Response>3", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6j_passed.png"));
    ASSERT_TRUE(screen.tap(335 + 30, 228 + 20));
    EXPECT_TRUE(heard(*host, 5, "<Confirmation>0", 5000));
    EXPECT_TRUE(heard(*host, 5, "CMsgPARSaveParameterSettings", 5000));
    EXPECT_TRUE(heard(*host, 1, "4 429 1", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
}

// A failing adjustment leaves only ESC, which answers and then drops the
// values the adjustment left in the TEMP layer.
TEST_F(ServiceWindowProgram, adjustThreadTension_aFailingScript_leavesOnlyEsc_whichClearsTheTempLayer)
{
    ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip", "AdjustThreadTension.xml",
                               "<root><CCmdComposite><Commands><Element v=\"CCmdSetVariable\"><Name>Found</Name>"
                               "<Value>0</Value></Element><Element v=\"CCmdCheckVariable\"><Name>Found</Name>"
                               "<Value>1</Value><TimeoutMs>0</TimeoutMs></Element></Commands></CCmdComposite>"
                               "</root>"));
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2, 5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    for (const char* name : {"CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed", "CMsgPARClearParameterLayer"}) {
        ASSERT_TRUE(subscribe(*host, name)) << name;
    }
    ASSERT_TRUE(enterPage(*host, screen, "AdjustThreadTension"));
    ASSERT_TRUE(screen.tap(198 + 41, 48 + 29));
    EXPECT_TRUE(heard(*host, 5, "<Response>4", 5000));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "service_page_6j_failed.png"));
    ASSERT_TRUE(screen.tap(410 + 30, 228 + 20));
    EXPECT_TRUE(heard(*host, 5, "<Confirmation>1", 5000));
    EXPECT_TRUE(heard(*host, 5, "<Layer>2", 5000));
}

// The shipped adjustment drives the tension disc to the steps it holds (150
// and 300 as shipped) and reads its position sensor there; with no thread
// tension gauge to measure the pull it fails, says so, and the steps stay.
TEST_F(ServiceWindowProgram, adjustThreadTension_asShipped_reachesTheStoredSteps_andFailsForWantOfAGauge)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 2, 5, 6, 85}, {1});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    for (const char* name : {"CMsgSRCTestResponse", "CMsgCMDOutput"}) {
        ASSERT_TRUE(subscribe(*host, name)) << name;
    }
    for (const std::int32_t id : {427, 428}) {
        ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, id})));
    }
    ASSERT_TRUE(enterPage(*host, screen, "AdjustThreadTension"));
    ASSERT_TRUE(screen.tap(198 + 41, 48 + 29));
    EXPECT_TRUE(heard(*host, 5, "Tension disc at step 150", 5000));
    EXPECT_TRUE(heard(*host, 5, "Tension disc at step 300", 5000));
    EXPECT_TRUE(heard(*host, 5, "No thread tension gauge", 5000));
    EXPECT_TRUE(heard(*host, 5, "<Response>4", 5000));
}

}  // namespace
}  // namespace hostlinkbb
