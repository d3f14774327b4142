// The service script runner: the script of a test sub mode started, stepped, stopped and replaced by production-test commands, its status text and responses; the shipped service scripts.
#include "ServiceFixture.h"

#include "UICSrc/CUICSrcScriptRunner.h"

#include "CBootstrap.h"

#include "CMDI/CCmdExecuter.h"
#include "CMDI/CMsgCMDOutput.h"
#include "SERI/IFileContainer.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"
#include "SYMI/RunModes.h"
#include "UIF/IUIFTextProvider.h"

#include "MMU/CGenericRcPtr.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace uiservicetest {
namespace {

using UICSrc::CUICSrcScriptRunner;
using Lines = std::vector<std::string>;

// Drives the script runner through start, step, stop, page changes and messages, and checks three
// results: the text it shows, the responses the peer hears, and its trace lines. Commands go
// through the fixture to runSubModeScript on m_thread; the script then moves on as the test calls
// advance() and settle(). CTextNotes records the text at every notice, so the order of texts can
// be compared, not just the last one. The final two tests leave the runner aside and check the
// shipped script files themselves.
constexpr std::int32_t kService = 2;

// Notes the shown text at every notice of the runner's model.
class CTextNotes : public UIF::CUIFModelCB {
public:
    explicit CTextNotes(CUICSrcScriptRunner& runner) : m_runner(runner) {}
    void modelChanged() override { texts.add(shownText(m_runner)); }
    // Turns a null text into an empty string, since a std::string must not be built from a null
    // pointer. It reads the model directly, so a caller outside m_thread goes through the
    // fixture's shown().
    static std::string shownText(CUICSrcScriptRunner& runner)
    {
        const char* text = runner.presentationModel()->textProvider()->text();
        return text != nullptr ? text : "";
    }
    testsupport::CLineLog texts;

private:
    CUICSrcScriptRunner& m_runner;
};

class UiServiceScriptRunner : public ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        // The scripts have to be in the data path before a test gives its first command, because
        // the runner loads them from there.
        ASSERT_TRUE(plantRunnerFixture(dataPath()));
        m_runner = makeOn<CUICSrcScriptRunner>(m_thread);
        runOn(m_thread, [&] {
            m_notes = std::make_unique<CTextNotes>(*m_runner);
            m_runner->presentationModel()->addObserver(m_notes.get());
        });
    }
    void TearDown() override
    {
        runOn(m_thread, [&] {
            // The notes hold a reference to the runner and the runner's model knows the notes, so
            // the two are parted before the runner is destroyed.
            m_runner->presentationModel()->removeObserver(m_notes.get());
            m_runner.reset();
        });
        ServiceFixture::TearDown();
    }
    void command(std::int32_t subMode, std::int32_t value)
    {
        runOn(m_thread, [&] { m_runner->runSubModeScript(kService, subMode, value); });
    }
    std::string shown()
    {
        std::string text;
        runOn(m_thread, [&] { text = CTextNotes::shownText(*m_runner); });
        return text;
    }

    // Looked up by name, because the same name picks the script file: the runner loads
    // TestBobbinWinderMotor.xml for this sub mode.
    const std::int32_t m_winderTest = SYMI::findSubModeId("TestBobbinWinderMotor");
    std::unique_ptr<CUICSrcScriptRunner> m_runner;
    std::unique_ptr<CTextNotes> m_notes;
};

TEST_F(UiServiceScriptRunner, start_runsTheSubModesScript_showsItsOutput_andReportsRunningThenPassed)
{
    command(m_winderTest, CUICSrcScriptRunner::kCommandStart);
    EXPECT_EQ(
        countTrace(TCSI::kInfo, "CICSrcScriptRunner: run Script: servicescriptsstandard.zip|TestBobbinWinderMotor.xml"),
        1u);
    EXPECT_TRUE(m_runner->isRunning());
    EXPECT_EQ(m_runner->scriptSubMode(), m_winderTest);
    // 400 ms is enough for the winder script to reach its end; the other tests use the same span
    // to show that nothing more comes.
    advance(400);
    settle();
    EXPECT_FALSE(m_runner->isRunning());
    EXPECT_EQ(m_notes->texts.take(), (Lines{"Running...", "Bobbin winder motor: turning", "Successful!"}));
    EXPECT_EQ(m_peer->log.take(), (Lines{"Response 1", "Response 3"}));
    // With the script's end the runner forgets which modes it ran for, so a later start of the
    // same sub mode is not taken for a repeat.
    EXPECT_EQ(m_runner->scriptRunMode(), CUICSrcScriptRunner::kNoRunMode);
    EXPECT_EQ(m_runner->scriptSubMode(), CUICSrcScriptRunner::kNoSubMode);
}

TEST_F(UiServiceScriptRunner, subModeWithoutScript_showsFailedToLoad_andSendsNoResponse)
{
    const std::int32_t subMode = SYMI::findSubModeId("TestDurationRun");
    // With no script running, a step command tries to load the script just as a start does.
    command(subMode, CUICSrcScriptRunner::kCommandStep);
    EXPECT_FALSE(m_runner->isRunning());
    EXPECT_EQ(shown(), "Failed to Load: servicescriptsstandard.zip|TestDurationRun.xml");
    EXPECT_EQ(m_peer->log.take(), Lines{});
    EXPECT_EQ(m_runner->scriptSubMode(), CUICSrcScriptRunner::kNoSubMode);
}

TEST_F(UiServiceScriptRunner, secondStartOfTheSameSubMode_onlyWarns)
{
    command(m_winderTest, CUICSrcScriptRunner::kCommandStart);
    // The step reaches a script that is already running for this sub mode. It is neither loaded
    // again nor cut off: one run Script trace, and the first run still passes.
    command(m_winderTest, CUICSrcScriptRunner::kCommandStep);
    EXPECT_EQ(countTrace(TCSI::kWarning, "CICSrcScriptRunner: script is already started!"), 1u);
    EXPECT_EQ(countTrace(TCSI::kInfo, "run Script"), 1u);
    advance(400);
    settle();
    EXPECT_EQ(m_peer->log.take(), (Lines{"Response 1", "Response 3"}));
}

TEST_F(UiServiceScriptRunner, stopAndConfirmation_abortTheScript_whichEndsAsFailed)
{
    // Both rounds use the same runner, so the second also shows that an aborted script leaves it
    // ready to start again.
    for (const bool byConfirmation : {false, true}) {
        SCOPED_TRACE(byConfirmation ? "confirmation" : "stop");
        command(m_winderTest, CUICSrcScriptRunner::kCommandStart);
        if (byConfirmation) {
            SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedSender().sendMsgSRCTestUserConfirmed(1);
        } else {
            command(m_winderTest, CUICSrcScriptRunner::kCommandStop);
        }
        // No time is advanced: the abort ends the script at once, without waiting for its
        // remaining steps.
        settle();
        EXPECT_FALSE(m_runner->isRunning());
        EXPECT_EQ(shown(), "Test failed!");
        EXPECT_EQ(m_peer->log.take(), (Lines{"Response 1", "Response 4"}));
    }
}

TEST_F(UiServiceScriptRunner, stopWithoutScriptAndUnknownCommands_doNothing)
{
    for (const std::int32_t value : {2, 3, -1}) {
        command(m_winderTest, value);
    }
    EXPECT_FALSE(m_runner->isRunning());
    EXPECT_EQ(m_notes->texts.take(), Lines{});
    EXPECT_EQ(m_peer->log.take(), Lines{});
}

TEST_F(UiServiceScriptRunner, startOfAnIdleSubMode_replacesTheRunningScriptSilently_andStartsNothing)
{
    command(m_winderTest, CUICSrcScriptRunner::kCommandStart);
    // Removes the Response 1 of the start, so the empty log checked later speaks for the replaced
    // script alone.
    m_peer->log.take();
    const std::string before = shown();
    // Names a sub mode other than the running one, so the runner drops the old script first.
    // Nothing is loaded after that, and the count of run Script traces stays at 1.
    command(SYMI::kSubModeIdle + 1, CUICSrcScriptRunner::kCommandStart);
    EXPECT_EQ(countTrace(TCSI::kWarning, "delete previous running script before starting new one!"), 1u);
    EXPECT_EQ(countTrace(TCSI::kInfo, "run Script"), 1u);
    EXPECT_FALSE(m_runner->isRunning());
    advance(400);
    settle();
    // The old script's end is not reported; the text stays.
    EXPECT_EQ(m_peer->log.take(), Lines{});
    EXPECT_EQ(shown(), before);
}

TEST_F(UiServiceScriptRunner, leavingThePage_stopsItsTest_whoseEndTheHostHears_butNoPageShows)
{
    struct SCase {
        const char* name;
        std::int32_t runMode;
        std::int32_t subMode;
        bool left;
    };
    const SCase cases[] = {
        {"the menus", kService, SYMI::kSubModeIdle, true},
        {"another page", kService, SYMI::findSubModeId("TestSteppingMotorNPX"), true},
        {"sewing", 1, 0, true},
        // The same page shown in another run mode is not left.
        {"the same page", 4, SYMI::findSubModeId("TestBobbinWinderMotor"), false},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        command(m_winderTest, CUICSrcScriptRunner::kCommandStart);
        settle();
        m_peer->log.take();
        m_notes->texts.take();
        // The runner compares the page now shown with the one its script belongs to. A different
        // sub mode stops the script and marks it as left, while the same sub mode under run mode 4
        // changes nothing.
        runOn(m_thread, [&] { m_runner->followPage(entry.runMode, entry.subMode); });
        if (!entry.left) {
            EXPECT_TRUE(m_runner->isRunning());
            EXPECT_FALSE(m_runner->isLeft());
            // The script that was not left is stopped by command, so that every row ends with the
            // same Response 4 and differs just in the text.
            command(m_winderTest, CUICSrcScriptRunner::kCommandStop);
        }
        advance(400);
        settle();
        EXPECT_FALSE(m_runner->isRunning());
        // Stopped: the winder saw no bobbin and the test fails.
        EXPECT_EQ(m_peer->log.take(), (Lines{"Response 4"}));
        if (entry.left) {
            EXPECT_EQ(m_notes->texts.take(), Lines{});
        } else {
            EXPECT_EQ(m_notes->texts.take().back(), "Test failed!");
        }
        runOn(m_thread, [&] { m_runner->clearText(); });
        // Clearing the text may itself be noted, so the notes are emptied after it and the next
        // row starts from nothing.
        m_notes->texts.take();
    }
}

TEST_F(UiServiceScriptRunner, aTestStartedAgainOnItsPageAfterLeavingIt_showsItsOwnEnd)
{
    command(m_winderTest, CUICSrcScriptRunner::kCommandStart);
    runOn(m_thread, [&] { m_runner->followPage(kService, SYMI::kSubModeIdle); });
    // The runner still knows this sub mode from the run that was left, yet the start is not
    // refused as a repeat: a second script is loaded and the left mark is gone.
    command(m_winderTest, CUICSrcScriptRunner::kCommandStart);
    EXPECT_EQ(countTrace(TCSI::kInfo, "run Script"), 2u);
    EXPECT_TRUE(m_runner->isRunning());
    EXPECT_FALSE(m_runner->isLeft());
    EXPECT_EQ(shown(), "Running...");
    command(m_winderTest, CUICSrcScriptRunner::kCommandStop);
    advance(400);
    settle();
    // The first Response 4 is the end of the run that was left, the second that of the new run.
    // The old end does not overwrite the Running... text checked above.
    EXPECT_EQ(m_peer->log.take(), (Lines{"Response 1", "Response 4", "Response 1", "Response 4"}));
    EXPECT_EQ(shown(), "Test failed!");
}

TEST_F(UiServiceScriptRunner, outputOfAnotherSession_isIgnored_andALongTextIsCutTo99Characters)
{
    command(m_winderTest, CUICSrcScriptRunner::kCommandStart);
    settle();
    const std::string before = shown();
    const auto session = static_cast<std::int32_t>(m_runner->runId());
    // Script output carries the number of its session; one number further belongs to someone else
    // and leaves the text alone.
    CMDI::CMsgCMDOutput::CMsgCMDOutputSender().sendMsgCMDOutput(session + 1, "other");
    settle();
    EXPECT_EQ(shown(), before);
    CMDI::CMsgCMDOutput::CMsgCMDOutputSender().sendMsgCMDOutput(session, std::string(150, 'x'));
    settle();
    // The full 150 characters are kept in text(); the cut to 99 affects what the model shows.
    EXPECT_EQ(m_runner->text().size(), 150u);
    EXPECT_EQ(shown(), std::string(99, 'x'));
}

TEST_F(UiServiceScriptRunner, responsesFromTheMachine_endTheRunningScript)
{
    command(m_winderTest, CUICSrcScriptRunner::kCommandStart);
    // Sent from outside the runner, this ends the script in the same way as its own failure would.
    SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender().sendMsgSRCTestResponse(4);
    settle();
    EXPECT_FALSE(m_runner->isRunning());
    EXPECT_EQ(shown(), "Test failed!");
}

TEST_F(UiServiceScriptRunner, aScriptThatFails_showsTheFailureWithTheReasonItGaveLast)
{
    command(SYMI::findSubModeId("TestThreadClampMagnet"), CUICSrcScriptRunner::kCommandStart);
    settle();
    EXPECT_FALSE(m_runner->isRunning());
    // The last line the script put out is appended to the failure text; a script stopped by
    // command shows the failure alone.
    EXPECT_EQ(shown(), "Test failed! The magnet does not pull");
    EXPECT_EQ(m_peer->log.take(), (Lines{"Response 1", "Response 4"}));
}

class UiServiceShippedScripts : public ServiceFixture {};

TEST_F(UiServiceShippedScripts, everyServiceScriptOfBothArchives_loads)
{
    // The scripts name the commands and messages of every component.
    CBootstrap::registerCreators();
    std::vector<std::string> paths{"servicescripts.zip|RunMainMotor.xml", "servicescripts.zip|CheckKeys.xml"};
    for (const auto& entry : std::filesystem::directory_iterator(VXK_STANDARD_SCRIPTS_DIR)) {
        if (entry.path().extension() == ".xml") {
            paths.push_back("servicescriptsstandard.zip|" + entry.path().filename().string());
        }
    }
    // Two paths are in the list from the start, so more than two means the directory gave at least
    // one script.
    ASSERT_GT(paths.size(), 2u);
    for (const std::string& path : paths) {
        bool loaded = false;
        runOn(m_thread, [&] {
            // Each path gets a new executer, made, used and deleted on the model thread, so
            // nothing from one load can help or disturb the next.
            auto* executer = new CMDI::CCmdExecuter();
            loaded = executer->load(path);
            delete executer;
        });
        EXPECT_TRUE(loaded) << path;
    }
}

// A failed test's status line is "Test failed! " and the last line its
// script said, cut to the 99 characters the line shows: every line a shipped
// script says fits whole behind that head, so no reason is cut short.
TEST_F(UiServiceShippedScripts, everyLineAServiceScriptSays_fitsTheStatusLineBehindTheFailure)
{
    const std::string head = "Test failed! ";
    // The dot does not match a line break, so a trace element and its text must stand on one line
    // to be found. The short match stops at the nearest text, and group 1 holds its content.
    const std::regex said(R"x(<Element v="CCmdTrace">.*?<Text>([^<]*)</Text>)x");
    std::size_t lines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VXK_STANDARD_SCRIPTS_DIR)) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        // The iterators point into this string, so it has to stay alive for the whole loop.
        const std::string text = testsupport::readFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), said), end; it != end; ++it) {
            ++lines;
            // The head has 13 characters, so of the 99 shown a script line may use 86. The length
            // is that of the file's characters, so an escaped ampersand counts as five.
            EXPECT_LT(head.size() + (*it)[1].length(), CUICSrcScriptRunner::kDisplaySize)
                << entry.path().filename() << ": " << (*it)[1];
        }
    }
    // If the pattern stopped matching, the loop would check nothing and still pass; this count
    // makes that fail.
    EXPECT_GT(lines, 50u);
}

}  // namespace
}  // namespace uiservicetest
