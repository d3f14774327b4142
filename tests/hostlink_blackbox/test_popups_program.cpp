// The pop-ups in the running program: the bobbin winder's speed pop-up that a host's script switches on and off (a tap on plus changes the speed the host hears), the context help, the welcome text, and the system-mode window's energy-saving screen.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "SandboxArchive.h"
#include "SnapshotPicture.h"

#include "support/FileBytes.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr std::uint8_t kParameterChannel = 1;
constexpr std::int32_t kSpeedId = 258;

std::string winder(bool on)
{
    return "<Element v=\"CCmdPARChangeParameter\"><ParamName>VXK_BOBBIN_WINDER_IS_ACTIVATED</ParamName>"
           "<ParamValue v=\"VARIANT\"><VARIANT_TYPE>1</VARIANT_TYPE><VARIANT_VALUE>" +
           std::string(on ? "1" : "0") + "</VARIANT_VALUE></ParamValue></Element>";
}

class PopupsProgram : public HostLinkProgramTest {
protected:
    void TearDown() override
    {
        HostLinkProgramTest::TearDown();
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory bitmap not found: "), std::string::npos) << line;
        }
    }
    // Injects a message on channel 6; whether the host got its answer.
    // A press and release of the simulator's key 0, the help key.
    static bool pressHelpKey(hostlink::CHostLinkClient& host)
    {
        for (const char* state : {"1", "0"}) {
            if (!inject(host, "CMsgUICSimKeyStateChanged",
                        std::string("<KeyCode>0 </KeyCode><PressedState>") + state + " </PressedState>")) {
                return false;
            }
        }
        return true;
    }
    // The next value of the speed the host hears, as its text.
    std::optional<std::string> nextSpeed(hostlink::CHostLinkClient& host)
    {
        const std::string prefix = "4 " + std::to_string(kSpeedId) + " ";
        const std::optional<std::string> message = host.receiveMessageOn(kParameterChannel, kReplyLimitMs);
        if (!message.has_value()) {
            return std::nullopt;
        }
        const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(*message);
        if (!texts.has_value() || texts->size() != 1 || texts->front().rfind(prefix, 0) != 0) {
            ADD_FAILURE() << "not a notification of the speed: " << hostlink::toHex(*message);
            return std::nullopt;
        }
        return texts->front().substr(prefix.size());
    }
};

TEST_F(PopupsProgram, hostScriptSwitchesTheWinderOn_thePopUpOpens_plusAddsFive_offClosesIt)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(awaitChannels(*host, {1, 2, 85}));
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(host->sendMessage(kParameterChannel, hostlink::encodeLongs({1, kSpeedId})));
    // The speed the tap changes may be told before the tap is answered.
    host->keepMessagesOf(kParameterChannel);
    EXPECT_EQ(nextSpeed(*host), "600");

    ASSERT_EQ(runFile(*host, "winder_on.xml", winder(true)), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "bobbin_popup.png"));
    ASSERT_TRUE(screen.tap(174, 143));
    EXPECT_EQ(nextSpeed(*host), "605");

    ASSERT_EQ(runFile(*host, "winder_off.xml", winder(false)), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

// The winder's pop-up waits for no answer: it stays while the winder is on (the setup keeps it so) and closes when
// the winder stops or by its own OK. The panel's setup key pressed while it is up opens the setup area behind it: the
// pop-up stays in front and still takes the touches (before, the setup window covered the pop-up, still open and
// unreachable); the winder switched off, the area the key opened shows.
TEST_F(PopupsProgram, winderPopUpUp_theSetupKeyOpensTheAreaBehindIt_thePopUpKeepsItsTouches_offShowsTheArea)
{
    // The look inspector's lines on the console.
    m_link.run().writeTraceLevels("UICM2=4");
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(awaitChannels(*host, {1, 2, 5, 6, 85}));
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(host->sendMessage(kParameterChannel, hostlink::encodeLongs({1, kSpeedId})));
    host->keepMessagesOf(kParameterChannel);
    EXPECT_EQ(nextSpeed(*host), "600");
    ASSERT_TRUE(subscribe(*host, "CMsgMACSystemModeChanged"));
    host->keepMessagesOf(5);
    ASSERT_EQ(runFile(*host, "winder_on.xml", winder(true)), "onCmdExecuterSuccessful");
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "bobbin_popup.png"));

    // The panel's setup key, beside the screen.
    ASSERT_TRUE(host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeTapRequest(860, 300)));
    ASSERT_TRUE(host->receiveMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs).has_value());
    bool inSetup = false;
    while (!inSetup) {
        const std::optional<std::string> mode = host->receiveMessageOn(5, kReplyLimitMs);
        ASSERT_TRUE(mode.has_value()) << "the setup was not entered";
        inSetup = mode->find("CMsgMACSystemModeChanged") != std::string::npos &&
                  mode->find("<RunMode>3 </RunMode>") != std::string::npos;
    }
    // The setup area starts on the window thread after the mode is entered, through a step that the area's start
    // queues there: two answers of that thread in a row come after its window was built.
    for (int answer = 0; answer < 2; ++answer) {
        ASSERT_FALSE(askInspector(*host, "CCmdUICListHelpTargets", "targets ").empty());
    }
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "bobbin_popup.png"));
    ASSERT_TRUE(screen.tap(174, 143));
    EXPECT_EQ(nextSpeed(*host), "605");

    ASSERT_EQ(runFile(*host, "winder_off.xml", winder(false)), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_home.png"));
}

TEST_F(PopupsProgram, helpKey_showsTheOverlay_aTapShowsThePage_closeReturnsToSewing_twiceWithoutAPage)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(awaitChannels(*host, {6, 85}));
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(pressHelpKey(*host));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "contexthelp_overlay.png"));
    ASSERT_TRUE(screen.tap(240, 136));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "contexthelp_page.png"));
    ASSERT_TRUE(screen.tap(456, 22));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(pressHelpKey(*host));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "contexthelp_overlay.png"));
    ASSERT_TRUE(pressHelpKey(*host));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

// The context help stays in front of an area a host or the panel's key opens while it is up: choosing, the overlay
// stays and a touch chooses the page of the new area's widget under it; with a page shown, the page stays. Closed,
// the area opened shows and takes the touches (before, the area's window covered the help, which still took the touches and
// found no page under them).
TEST_F(PopupsProgram, helpUp_aHostOrAKeyOpensAnAreaUnderIt_theHelpKeepsTheTouches_closedTheAreaTakesThem)
{
    m_link.run().writeTraceLevels("UICM2=4");
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(awaitChannels(*host, {2, 5, 6, 85}));
    CMachineScreen screen(*host);
    const auto isState = [](const std::string& wanted) {
        return [wanted](const std::string& state) { return state.rfind(wanted, 0) == 0; };
    };
    ASSERT_TRUE(subscribe(*host, "CMsgMACSystemModeChanged"));
    host->keepMessagesOf(5);
    // A host (or the panel's setup key, beside the screen) opens the setup's home screen; answers when the area's
    // window is built.
    const auto opensSetup = [&](bool byPanel) {
        if (byPanel ? !host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeTapRequest(860, 300)) ||
                          !host->receiveMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs).has_value()
                    : !inject(*host, "CMsgMACChangeSystemMode", "<RunMode>3 </RunMode><SubMode>183 </SubMode>")) {
            return false;
        }
        for (;;) {
            const std::optional<std::string> mode = host->receiveMessageOn(5, kReplyLimitMs);
            if (!mode.has_value()) {
                return false;
            }
            if (mode->find("CMsgMACSystemModeChanged") != std::string::npos &&
                mode->find("<RunMode>3 </RunMode>") != std::string::npos) {
                break;
            }
        }
        // The area starts on the window thread after the mode is entered, through a step its start queues there:
        // two answers of that thread in a row come after its window was built.
        for (int answer = 0; answer < 2; ++answer) {
            askInspector(*host, "CCmdUICListHelpTargets", "targets ");
        }
        return true;
    };
    const auto leaveSetup = [&] {
        return inject(*host, "CMsgMACChangeSystemMode", "<RunMode>0 </RunMode><SubMode>0 </SubMode>") &&
               screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png");
    };

    // Choosing.
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(pressHelpKey(*host));
    ASSERT_EQ(awaitHelp(*host, isState("help choosing")), "help choosing");
    ASSERT_TRUE(opensSetup(false));
    EXPECT_EQ(awaitHelp(*host, isState("help choosing")), "help choosing");
    // The setup home's lock button (its window's last tile), touched through the overlay once the window has slid
    // into place.
    std::string lockPage;
    int lockX = 0;
    int lockY = 0;
    const auto deadline = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(10));
    while (lockPage.empty() && std::chrono::steady_clock::now() < deadline) {
        for (const std::string& line : askInspector(*host, "CCmdUICListHelpTargets", "targets ")) {
            char page[128] = {};
            int x = 0;
            int y = 0;
            int left = 0;
            int top = 0;
            if (std::sscanf(line.c_str(), "reach (%d,%d) page %127s widget (%d,%d", &x, &y, page, &left, &top) == 5 &&
                left == 350 && top == 192) {
                lockPage = page;
                lockX = x;
                lockY = y;
            }
        }
    }
    ASSERT_FALSE(lockPage.empty()) << "no widget of the setup home under the help";
    ASSERT_TRUE(screen.tap(lockX, lockY));
    const std::string entry = lockPage.find('.') == std::string::npos ? lockPage + ".htm" : lockPage;
    EXPECT_EQ(awaitHelp(*host, isState("help page ")).rfind("help page " + entry + " text ", 0), 0u);
    ASSERT_TRUE(screen.tap(456, 22));
    EXPECT_EQ(awaitHelp(*host, isState("help closed")), "help closed");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_home.png"));
    ASSERT_TRUE(leaveSetup());

    // A page shown.
    ASSERT_TRUE(pressHelpKey(*host));
    ASSERT_EQ(awaitHelp(*host, isState("help choosing")), "help choosing");
    ASSERT_TRUE(screen.tap(240, 136));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "contexthelp_page.png"));
    ASSERT_TRUE(opensSetup(true));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "contexthelp_page.png"));
    ASSERT_TRUE(screen.tap(456, 22));
    EXPECT_EQ(awaitHelp(*host, isState("help closed")), "help closed");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_home.png"));
    // The area's own buttons answer: the bottom menu's setup button opens the setup menu.
    ASSERT_TRUE(screen.tap(20 + 47, 172 + 20 + 30));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
}

TEST_F(PopupsProgram, helpPageOfFortyThousandOpenTags_isShownCut_andTheHelpStillCloses)
{
    // 880 kB: under the pages' limit, and beyond what the help window lays out.
    std::string page = "<html><body>";
    for (int i = 0; i < 40000; ++i) {
        page += "<b><i><font color=red>";
    }
    page += "Deep</body></html>";
    // "w4724.htm" is the page a tap on no widget's help shows.
    ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "ui_language_english.zip", "w4724.htm", page));

    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(awaitChannels(*host, {6, 85}));
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(pressHelpKey(*host));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "contexthelp_overlay.png"));
    ASSERT_TRUE(screen.tap(240, 136));
    // The page is read at once, so the window thread takes the close tap.
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "contexthelp_cut_page.png"));
    ASSERT_TRUE(screen.tap(456, 22));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    bool cut = false;
    for (const std::string& line : m_link.run().lines()) {
        cut = cut || line.find("UIF::CUIFHTMLPanel: page too large, the rest is not shown") != std::string::npos;
    }
    EXPECT_TRUE(cut);
}

TEST_F(PopupsProgram, welcomeTextInTheData_theStartShowsItOnTheLogo_thenTheSewingArea)
{
    const std::filesystem::path machineSet = m_link.run().dataDirectory() / "MAC1.xml";
    std::string content = testsupport::readFile(machineSet);
    const std::string shipped = "<ID>259</ID><Def>Welcome</Def>";
    const std::size_t at = content.find(shipped);
    ASSERT_NE(at, std::string::npos);
    content.replace(at, shipped.size(), "<ID>259</ID><Def>DEBUG</Def>");
    testsupport::writeFile(machineSet, content);

    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(awaitChannels(*host, {2, 85}));
    CMachineScreen screen(*host);
    // "DEBUG" is the text that keeps the welcome screen up for ten seconds,
    // time for the host to see it. It is also the setting that shows the
    // sewing controller's notes as boxes, and the pattern the sewing area
    // loads on entry brings the processor's notes on the defaults it added:
    // once the host has seen the logo it gives the machine its usual text
    // back, and the sewing area starts as in any other start.
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "welcome_debug_text.png"));
    const std::string usual =
        testsupport::element("CCmdPARChangeParameter",
                             "<ParamName>VXK_WELCOME_TEXT</ParamName><ParamValue v=\"VARIANT\">"
                             "<VARIANT_TYPE>4</VARIANT_TYPE><VARIANT_VALUE>Welcome</VARIANT_VALUE>"
                             "</ParamValue>");
    ASSERT_EQ(runFile(*host, "welcome.xml", usual), "onCmdExecuterSuccessful");
    if (!screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png")) {
        EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    }
}

TEST_F(PopupsProgram, machineLocked_showsTheEcoScreen_aTapPressesTheWakeKey_unlockingReleasesIt)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(awaitChannels(*host, {2, 6, 85}));
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    const auto locked = [&](bool on) {
        return inject(*host, "CMsgMACChangeSystemMode",
                      std::string("<RunMode>0 </RunMode><SubMode>") + (on ? "181" : "0") + " </SubMode>");
    };
    const auto wakeKey = [](bool pressed) {
        return std::string(
                   "<Element v=\"CCmdKICCheckKeyState\"><TimeoutMs>0</TimeoutMs><KeyCode>523</KeyCode>"
                   "<KeyPressed>") +
               (pressed ? "1" : "0") + "</KeyPressed></Element>";
    };
    // The tap travels to the window thread on its own: the script asks again until the key shows the state.
    const auto keyIs = [&](bool pressed) {
        std::string outcome;
        for (int attempt = 0; attempt < 30 && outcome != "onCmdExecuterSuccessful"; ++attempt) {
            if (attempt > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            outcome = runFile(*host, pressed ? "wake_pressed.xml" : "wake_released.xml", wakeKey(pressed));
        }
        return outcome;
    };
    ASSERT_TRUE(locked(true));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "systemmode_eco.png"));
    ASSERT_TRUE(screen.tap(240, 136));
    EXPECT_EQ(keyIs(true), "onCmdExecuterSuccessful");
    ASSERT_TRUE(locked(false));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    EXPECT_EQ(keyIs(false), "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb
