// Message boxes in the running program: a host asks by message, sees the box, taps its buttons or closes it, and gets the answer; the first start's question.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "SnapshotPicture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <regex>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr int kWaitMs = 10000;

class MsgBoxProgram : public HostLinkProgramTest {
protected:
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        if (!m_link.start()) {
            ADD_FAILURE() << "the program did not start";
            return nullptr;
        }
        std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
        if (host == nullptr) {
            ADD_FAILURE() << "no host link";
            return nullptr;
        }
        for (std::uint8_t channel : {5, 6, 85}) {
            if (!CHostLinkRun::waitForChannel(*host, channel)) {
                ADD_FAILURE() << "channel " << static_cast<int>(channel) << " was not announced";
                return nullptr;
            }
        }
        // The boxes' events must not be lost while a tap waits for its answer.
        host->keepMessagesOf(5);
        return host;
    }
    static bool changeMode(hostlink::CHostLinkClient& host, int runMode, int subMode)
    {
        return inject(
            host, "CMsgMACChangeSystemMode",
            "<RunMode>" + std::to_string(runMode) + " </RunMode><SubMode>" + std::to_string(subMode) + " </SubMode>");
    }
    struct SAnswer {
        std::string boxId;
        std::string result;
        bool operator==(const SAnswer&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& out, const SAnswer& answer)
    {
        return out << "{box " << answer.boxId << ", result " << answer.result << "}";
    }
    // The next `CMsgUICMessageBoxResult` on channel 5.
    static std::optional<SAnswer> awaitResult(hostlink::CHostLinkClient& host)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            const std::optional<std::string> received = host.receiveMessageOn(5, kWaitMs);
            if (!received.has_value()) {
                return std::nullopt;
            }
            if (received->find("CMsgUICMessageBoxResult") == std::string::npos) {
                continue;
            }
            std::smatch boxId;
            std::smatch result;
            if (std::regex_search(*received, boxId, std::regex("<BoxId>\\s*\"?([^<\" ]*)")) &&
                std::regex_search(*received, result, std::regex("<Result>\\s*\"?([^<\" ]*)"))) {
                return SAnswer{boxId[1].str(), result[1].str()};
            }
        }
        return std::nullopt;
    }
    // The next message of `className` on channel 5, with its `field`.
    static std::optional<std::string> awaitField(hostlink::CHostLinkClient& host, const std::string& className,
                                                 const std::string& field)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            const std::optional<std::string> received = host.receiveMessageOn(5, kWaitMs);
            if (!received.has_value()) {
                return std::nullopt;
            }
            if (received->find(className) == std::string::npos) {
                continue;
            }
            std::smatch match;
            const std::regex value("<" + field + ">\\s*\"?([^<\" ]*)");
            if (std::regex_search(*received, match, value)) {
                return match[1].str();
            }
        }
        return std::nullopt;
    }
};

TEST_F(MsgBoxProgram, injectedShow_showsTheBox_confirmAnswersItsIdWithResult1_andTheScreenComesBack)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgUICMessageBoxShow"));
    ASSERT_TRUE(subscribe(*host, "CMsgUICMessageBoxResult"));
    ASSERT_TRUE(inject(*host, "CMsgUICMessageBoxShow", "<BoxType>3 </BoxType><Text>\"Hello\"</Text>"));
    const std::optional<std::string> boxId = awaitField(*host, "CMsgUICMessageBoxShow", "MessageId");
    ASSERT_TRUE(boxId.has_value());
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_hello.png"));
    ASSERT_TRUE(screen.tap(336 + 41, 222 + 22));
    EXPECT_EQ(awaitField(*host, "CMsgUICMessageBoxResult", "BoxId"), boxId);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

TEST_F(MsgBoxProgram, theQuestionCard_confirmAndCancelAnswerOppositeResults_andTheScreenComesBack)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgUICMessageBoxResult"));
    struct SButton {
        const char* name;
        int x;
        int y;
    };
    std::vector<std::string> results;
    for (const SButton button : {SButton{"confirm", 377, 244}, SButton{"cancel", 298, 244}}) {
        SCOPED_TRACE(button.name);
        ASSERT_TRUE(inject(*host, "CMsgUICMessageBoxShow", "<BoxType>3 </BoxType><Text>\"Hello\"</Text>"));
        ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_hello.png"));
        ASSERT_TRUE(screen.tap(button.x, button.y));
        const std::optional<std::string> result = awaitField(*host, "CMsgUICMessageBoxResult", "Result");
        ASSERT_TRUE(result.has_value());
        results.push_back(*result);
        EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    }
    EXPECT_EQ(results, (std::vector<std::string>{"1", "0"}));
}

TEST_F(MsgBoxProgram, closeWithBoxId0_closesTheOpenBox_andAnswersResult0Once)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgUICMessageBoxShow"));
    ASSERT_TRUE(subscribe(*host, "CMsgUICMessageBoxResult"));
    ASSERT_TRUE(inject(*host, "CMsgUICMessageBoxShow", "<BoxType>3 </BoxType><Text>\"Hello\"</Text>"));
    const std::optional<std::string> closedId = awaitField(*host, "CMsgUICMessageBoxShow", "MessageId");
    ASSERT_TRUE(closedId.has_value());
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_hello.png"));
    ASSERT_TRUE(inject(*host, "CMsgUICMessageBoxClose", "<BoxId>0 </BoxId>"));
    EXPECT_EQ(awaitResult(*host), (SAnswer{*closedId, "0"}));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // A listener that acts on every answer must act once per box: the next
    // answer on the link is the next box's, not a second one of the first.
    ASSERT_TRUE(inject(*host, "CMsgUICMessageBoxShow", "<BoxType>3 </BoxType><Text>\"Hello\"</Text>"));
    const std::optional<std::string> nextId = awaitField(*host, "CMsgUICMessageBoxShow", "MessageId");
    ASSERT_TRUE(nextId.has_value());
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_hello.png"));
    ASSERT_TRUE(screen.tap(377, 244));
    EXPECT_EQ(awaitResult(*host), (SAnswer{*nextId, "1"}));
}

TEST_F(MsgBoxProgram, undefinedLanguage_theFirstSewingStartAsksWithBox11_closeReturnsToSewing_laterStartsDoNotAsk)
{
    // The shipped "MAC" set says "English"; a machine that was never set up says "Undefined".
    const std::filesystem::path machineSet = m_link.run().dataDirectory() / "MAC1.xml";
    std::stringstream shipped;
    shipped << std::ifstream(machineSet).rdbuf();
    const std::string english = "<ID>138</ID><Def>English</Def>";
    std::string text = shipped.str();
    const std::size_t at = text.find(english);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, english.size(), "<ID>138</ID><Def>Undefined</Def>");
    std::ofstream(machineSet) << text;

    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_initial_user_setup.png"));
    ASSERT_TRUE(screen.tap(437 + 19, 3 + 19));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(changeMode(*host, 3, 1));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
    ASSERT_TRUE(changeMode(*host, 0, 0));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

// A machine as it is shipped asks for its language at its first start; the
// one chosen is the machine's from then on: after a restart the screens speak
// it (the context help's pages) and nothing asks again.
TEST_F(MsgBoxProgram, aFreshMachine_asksForItsLanguage_andKeepsGermanChosenThereAcrossARestart)
{
    blackbox::CProgramRun& run = m_link.run();
    ASSERT_TRUE(run.restoreUnchosenLanguage());
    // The help's state on the console.
    run.writeTraceLevels("UICM2=4");
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    {
        CMachineScreen screen(*host);
        ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_initial_user_setup.png"));
        // "Deutsch", then the close key.
        // "Deutsch": the choice ends the question.
        ASSERT_TRUE(screen.tap(188, 80));
        ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    }
    host.reset();

    ASSERT_TRUE(m_link.restart());
    host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    for (std::uint8_t channel : {5, 6, 85}) {
        ASSERT_TRUE(CHostLinkRun::waitForChannel(*host, channel));
    }
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // The help key, then the search key: its page in German.
    const std::vector<std::string> targets = askInspector(*host, "CCmdUICListHelpTargets", "targets ");
    int keyX = -1;
    int keyY = -1;
    for (const std::string& line : targets) {
        int x = 0;
        int y = 0;
        char page[128] = {};
        if (std::sscanf(line.c_str(), "reach (%d,%d) page %127s", &x, &y, page) == 3 && std::string(page) == "w0234" &&
            keyX < 0) {
            keyX = x;
            keyY = y;
        }
    }
    ASSERT_GE(keyX, 0) << "no search key on the sewing screen: " << ::testing::PrintToString(targets);
    for (const char* state : {"1", "0"}) {
        ASSERT_TRUE(inject(*host, "CMsgUICSimKeyStateChanged",
                           std::string("<KeyCode>0 </KeyCode><PressedState>") + state + " </PressedState>"));
    }
    // The touch is the help's once its overlay waits for one (before, it would work the search key).
    ASSERT_EQ(awaitHelp(*host, [](const std::string& state) { return state == "help choosing"; }), "help choosing");
    ASSERT_TRUE(screen.tap(keyX, keyY));
    const std::string shown = awaitHelp(*host, [](const std::string& state) {
        return state.rfind("help page ", 0) == 0 && state.find(" text -") == std::string::npos;
    });
    EXPECT_EQ(shown.rfind("help page w0234.htm text Suche nach Nummer", 0), 0u) << shown;
    // Help closed: the sewing screen, with no question over it.
    ASSERT_TRUE(screen.tap(456, 22));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

// While the first start's question waits for its answer, a host switches between the service and the sewing
// areas again and again: each window left goes as the next one shows (before, every one stayed until the answer and
// the fourth sewing window found the widget pools empty: a fatal error); the question stays, and closed, it leaves
// the sewing screen.
TEST_F(MsgBoxProgram, areasSwitchedAgainAndAgainUnderTheFirstStartsQuestion_leaveNoWindowsBehind)
{
    ASSERT_TRUE(m_link.run().restoreUnchosenLanguage());
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_initial_user_setup.png"));
    const auto modeChange = [&](const char* runMode, const char* subMode) {
        return runFile(
            *host, "area.xml",
            testsupport::element("CCmdMACChangeSystemMode",
                                 std::string("<RunMode>") + runMode + "</RunMode><SubMode>" + subMode + "</SubMode>"));
    };
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(modeChange("Service", "Idle"), "onCmdExecuterSuccessful");
        ASSERT_EQ(modeChange("Sewing", "Default"), "onCmdExecuterSuccessful");
    }
    EXPECT_EQ(linesWith("MemoryPool"), 0U);
    EXPECT_EQ(linesWith("Fatal Error"), 0U);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_initial_user_setup.png"));
    ASSERT_TRUE(inject(*host, "CMsgUICMessageBoxClose", "<BoxId>0 </BoxId>"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

// A box waits for its answer while the user opens another area with the panel's keys: the box stays in front of the
// new area's window and still takes the touches (before, the setup window covered it and the box, still waiting,
// could not be reached); answered, it leaves the area the key opened.
TEST_F(MsgBoxProgram, anAreaKeyPressedWhileABoxIsOpen_theBoxStaysInFront_andAnsweredLeavesTheKeysArea)
{
    // The look inspector's lines on the console.
    m_link.run().writeTraceLevels("UICM2=4");
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgUICMessageBoxShow"));
    ASSERT_TRUE(subscribe(*host, "CMsgUICMessageBoxResult"));
    ASSERT_TRUE(subscribe(*host, "CMsgMACSystemModeChanged"));
    ASSERT_TRUE(inject(*host, "CMsgUICMessageBoxShow", "<BoxType>3 </BoxType><Text>\"Hello\"</Text>"));
    const std::optional<std::string> boxId = awaitField(*host, "CMsgUICMessageBoxShow", "MessageId");
    ASSERT_TRUE(boxId.has_value());
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_hello.png"));
    // The panel's setup key, beside the screen.
    ASSERT_TRUE(host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeTapRequest(860, 300)));
    ASSERT_TRUE(host->receiveMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs).has_value());
    EXPECT_EQ(awaitField(*host, "CMsgMACSystemModeChanged", "RunMode"), std::optional<std::string>("3"));
    // The setup area starts on the window thread after the mode is entered, through a step that the area's start
    // queues there: two answers of that thread in a row come after it. The second lists what a touch reaches then.
    std::vector<std::string> targets;
    for (int answer = 0; answer < 2; ++answer) {
        targets = askInspector(*host, "CCmdUICListHelpTargets", "targets ");
    }
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_hello.png"));
    ASSERT_TRUE(screen.tap(377, 244));
    EXPECT_EQ(awaitField(*host, "CMsgUICMessageBoxResult", "BoxId"), boxId)
        << "touches reach: " << ::testing::PrintToString(targets);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_home.png"));
}

TEST_F(MsgBoxProgram, terminationWhileABoxIsOpen_endsInOrder)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(inject(*host, "CMsgUICMessageBoxShow", "<BoxType>3 </BoxType><Text>\"Hello\"</Text>"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_hello.png"));
    // The fixture's SIGTERM finds the box open.
}

}  // namespace
}  // namespace hostlinkbb
