// The executer: scripts from files, archive members and texts, failed loads, "$abort", terminate and every script of an archive.
#include "ScriptFilesFixture.h"

#include "CMDI/CCmdExecuter.h"
#include "CMDI/CCmdComposite.h"
#include "CMDI/ICmd.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/CMsgValue.h"
#include "PLA/CZIPFileHandler.h"
#include "TCSI/CNullWriter.h"
#include "TCSI/CObservablesAdmin.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "UHD/CStepperCmdExecutorScript.h"
#include "UHD/CStepperCmdScript.h"
#include "UHDI/IStepperCmdExecutorCB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace cmdtest {
namespace {

std::string setAndCheck(double expected)
{
    return makeScript(
        {element("CCmdSetVariable", "<Name>x</Name><Value>2</Value>"),
         element("CCmdCalculateVariable",
                 "<NameResult>y</NameResult><Name1>x</Name1><Calculation>*</Calculation><Name2>3</Name2>"),
         element("CCmdCheckVariable",
                 "<TimeoutMs>0</TimeoutMs><Name>y</Name><Value>" + std::to_string(expected) + "</Value>")});
}

std::string sendsItsName(const std::string& name)
{
    return makeScript({element("CCmdSetVariable", "<Name>" + name + "</Name><Value>1</Value>"),
                       element("CCmdSendVariable", "<Name>" + name + "</Name>")});
}

// Scripts in a data directory of their own, with ZIP archives.
class Executer : public ScriptFilesFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        enterDataDirectory("/tmp/vxk_commands_XXXXXX");
        m_zipFiles = std::make_unique<PLA::CZIPFileHandler>();
    }
    void TearDown() override
    {
        CommandsFixture::TearDown();
        PLA::CZIPFileHandler::releaseContainer("");
        m_zipFiles.reset();
        leaveDataDirectory();
    }

    void zip(const std::string& archive, const std::string& members)
    {
        const std::string command = "cd '" + m_root + "/bin/AppData' && zip -q " + archive + " " + members;
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    std::unique_ptr<PLA::CZIPFileHandler> m_zipFiles;
};

TEST_F(Executer, scriptFile_endsAsItsLastCheckSays)
{
    writeFile("six.xml", setAndCheck(6));
    writeFile("seven.xml", setAndCheck(7));
    ASSERT_TRUE(loadAndRun("six.xml"));
    EXPECT_EQ(m_client.getResult(), "successful");
    ASSERT_TRUE(loadAndRun("seven.xml"));
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(Executer, archiveMember_isLoadedByItsPath)
{
    writeFile("a.xml", setAndCheck(6));
    zip("scripts.zip", "a.xml");
    std::filesystem::remove(m_root + "/bin/AppData/a.xml");
    ASSERT_TRUE(loadAndRun("scripts.zip|a.xml"));
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(m_executer->getScriptName(), "scripts.zip|a.xml");
}

// Outside input never reaches the assertion function (the fixture checks):
// each bad script is a failed load with an Error line.
TEST_F(Executer, badScripts_failToLoadWithAnError)
{
    struct SCase {
        const char* file;
        std::string text;
        const char* error;
    };
    const SCase cases[] = {
        {"missing.xml", "", "CMDI/Error/Default> Failed to load: missing.xml"},
        {"unknown.xml", makeScript({element("CCmdNobody")}),
         "CMDI::ICmdFactory: no class creator registered for class: CCmdNobody"},
        {"badvalue.xml", makeScript({element("CCmdWait", "<TimeoutMs>soon</TimeoutMs>")}),
         "CMDI/Error/Default> Failed to load: badvalue.xml"},
        {"notxml.xml", "<root><CCmdComposite><Commands>", "CMDI/Error/Default> Failed to load: notxml.xml"},
        {"entity.xml", makeScript({element("CCmdWait", "<TimeoutMs>&one;</TimeoutMs>")}),
         "unknown or malformed entity \"&one;\" in element TimeoutMs"},
        {"outside.xml", "", "CMDI/Error/Default> Failed to load: ..\\..\\outside.xml"},
    };
    for (const SCase& c : cases) {
        if (!c.text.empty()) {
            writeFile(c.file, c.text);
        }
        const std::string path = std::string(c.file) == "outside.xml" ? "..\\..\\outside.xml" : c.file;
        beginTrace();
        EXPECT_FALSE(loadAndRun(path)) << c.file;
        EXPECT_NE(takeTrace().find(c.error), std::string::npos) << c.file;
        EXPECT_EQ(m_client.getResult(), "running") << c.file;
    }
}

// A script file may hold one command at its top instead of a composite: the
// command is the whole script.
TEST_F(Executer, singleTopLevelCommand_isTheWholeScript)
{
    struct SCase {
        std::string text;
        bool loads;
        const char* result;
        const char* trace;
    };
    const SCase cases[] = {
        {"<root><CCmdTrace><Level>Error</Level><Text>alone</Text></CCmdTrace></root>", true, "successful",
         "CCmdTrace: alone"},
        {"<root>\r\n  <CCmdFail ID=\"0\" VERSION=\"0\"/>\r\n</root>", true, "failed", ""},
        {"<root><CCmdRepeat><RepeatCount>2</RepeatCount><AbortOnFailure>1</AbortOnFailure>" +
             attribute("CommandRepeat", "CCmdTrace", "<Level>Error</Level><Text>again</Text>") + "</CCmdRepeat></root>",
         true, "successful", "CCmdTrace: again"},
        {"<root><CCmdWait><TimeoutMs>soon</TimeoutMs></CCmdWait></root>", false, "running",
         "CMDI/Error/Default> Failed to load: single.xml"},
        {"<root><CCmdNobody/></root>", false, "running", "CMDI/Error/Default> Failed to load: single.xml"},
    };
    for (const SCase& c : cases) {
        writeFile("single.xml", c.text);
        beginTrace();
        EXPECT_EQ(loadAndRun("single.xml"), c.loads) << c.text;
        const std::string trace = takeTrace();
        EXPECT_EQ(m_client.getResult(), c.result) << c.text;
        EXPECT_NE(trace.find(c.trace), std::string::npos) << c.text << "\n" << trace;
    }
    const std::string setsX = "<root><CCmdSetVariable><Name>x</Name><Value>4</Value></CCmdSetVariable></root>";
    ASSERT_TRUE(start(setsX));
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(variable("x"), 4.0);
}

TEST_F(Executer, abortVariable_failsTheScriptUnlessTheScriptOwnsIt)
{
    const std::string waits = element("CCmdCheckVariable", "<TimeoutMs>-1</TimeoutMs><Name>go</Name><Value>1</Value>");
    ASSERT_TRUE(start(makeScript({element("CCmdSetVariable", "<Name>go</Name><Value>0</Value>"), waits})));
    settle();
    onScriptThread([this] { m_executer->setSessionVariable("unknown", 1); });
    EXPECT_EQ(variable("unknown"), -9999.0);
    EXPECT_EQ(m_client.getResult(), "running");
    onScriptThread([this] { m_executer->setSessionVariable("go", 1); });
    EXPECT_EQ(m_client.getResult(), "successful");

    ASSERT_TRUE(start(
        makeScript({element("CCmdSetVariable", "<Name>$abort</Name><Value>0</Value>"),
                    element("CCmdCheckVariable", "<TimeoutMs>-1</TimeoutMs><Name>$abort</Name><Value>1</Value>")})));
    settle();
    onScriptThread([this] { m_executer->setSessionVariable("$abort", 1); });
    EXPECT_EQ(m_client.getResult(), "successful");

    ASSERT_TRUE(start(makeScript({element("CCmdSetVariable", "<Name>go</Name><Value>0</Value>"), waits})));
    settle();
    onScriptThread([this] { m_executer->setSessionVariable("$abort", 1); });
    EXPECT_EQ(m_client.getResult(), "failed");
    // A second abort tells the client nothing more.
    onScriptThread([this] { m_executer->setSessionVariable("$abort", 1); });
    EXPECT_EQ(m_client.getResult(), "failed");
}

// Counts the value messages it receives.
class CValueCounter : public MSGI::CMsgValue::CMsgValueReceiver {
public:
    void onMsgValue(const MSGI::CMsgValue& /*message*/) override { m_count.fetch_add(1); }
    int count() const { return m_count.load(); }

private:
    std::atomic<int> m_count{0};
};

// A host's script ended by "$abort" moves nothing more: the messages its
// commands sent that still wait in their receivers' queues are withdrawn. A
// script that ends by itself leaves its messages on their way, and so does
// one aborted that does not withdraw (the program's own scripts).
TEST_F(Executer, abortedHostScript_itsMessagesStillQueuedAreNotReceived_otherScriptsMessagesAre)
{
    OMThread* receiverThread = makeOwnerThread("RCV", 12);
    auto counter = makeOn<CValueCounter>(receiverThread);
    // Sends three while the receiver is busy; `waits`: then waits until it is ended from outside.
    const auto sendsThree = [](bool waits) {
        const std::string set = element("CCmdSetVariable", "<Name>n</Name><Value>4</Value>");
        const std::string repeat =
            element("CCmdRepeat", "<RepeatCount>3</RepeatCount><AbortOnFailure>1</AbortOnFailure>" +
                                      attribute("CommandRepeat", "CCmdSendVariable", "<Name>n</Name>"));
        const std::string wait =
            element("CCmdCheckVariable", "<TimeoutMs>-1</TimeoutMs><Name>n</Name><Value>5</Value>");
        return waits ? makeScript({set, repeat, wait}) : makeScript({set, repeat});
    };
    struct SCase {
        const char* what;
        bool waitsForTheAbort;
        bool withdraws;
        const char* result;
        int received;
    };
    const SCase cases[] = {
        {"a host's script aborted", true, true, "failed", 0},
        {"the program's own script aborted", true, false, "failed", 3},
        {"a host's script that ends by itself", false, true, "successful", 3},
    };
    int receivedBefore = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        OMOSEventFlag& release = makeFlag();
        postTo(receiverThread, [&release] { release.wait(); });
        ASSERT_TRUE(start(sendsThree(c.waitsForTheAbort), c.withdraws));
        settle();
        if (c.waitsForTheAbort) {
            EXPECT_EQ(m_client.getResult(), "running");
            onScriptThread([this] { m_executer->setSessionVariable("$abort", 1); });
        }
        EXPECT_EQ(m_client.getResult(), c.result);
        release.signal();
        settle();
        EXPECT_EQ(counter->count() - receivedBefore, c.received);
        receivedBefore = counter->count();
    }
    destroyOn(receiverThread, counter);
}

TEST_F(Executer, terminateBeforeRun_tellsNobody)
{
    onScriptThread([this] {
        auto* executer = new CMDI::CCmdExecuter();
        EXPECT_TRUE(executer->loadFromString(makeScript({element("CCmdFail")})));
        executer->terminate();
    });
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
}

// Deleting the executer while its script runs ends the script: what its
// commands still had to report reaches neither the freed executer nor the client.
TEST_F(Executer, deletedWhileACommandWaits_isCalledBackNoMore)
{
    struct SCase {
        const char* name;
        std::string script;
    };
    const std::string wait = element("CCmdWait", "<TimeoutMs>100</TimeoutMs>");
    const SCase cases[] = {
        {"a waiting command", makeScript({wait})},
        {"two waiting commands in parallel",
         makeScript({element("CCmdParallel", attribute("Command1", "CCmdWait", "<TimeoutMs>100</TimeoutMs>") +
                                                 attribute("Command2", "CCmdWait", "<TimeoutMs>100</TimeoutMs>"))})},
    };
    for (const SCase& c : cases) {
        ASSERT_TRUE(start(c.script)) << c.name;
        advance(50);
        onScriptThread([this] { delete std::exchange(m_executer, nullptr); });
        advance(200);
        settle();
        EXPECT_EQ(m_client.getResult(), "running") << c.name;
    }
}

// The strings the listed state machines write (the executers' script names
// and current commands).
class CStringRecorder : public TCSI::CNullWriter {
public:
    ITypedWriter& writeString(const std::string& value) override
    {
        strings.push_back(value);
        return *this;
    }
    std::vector<std::string> strings;
};

std::vector<std::string> listedStrings()
{
    CStringRecorder writer;
    TCSI::CObservablesAdmin::getInstance().visitReactiveObservables(writer);
    return writer.strings;
}

// Never runs; when the script's commands are freed, it looks at what the
// list of observables shows at that moment.
class CCmdLooksAtTheListWhenFreed : public CMDI::ICmd {
public:
    explicit CCmdLooksAtTheListWhenFreed(std::vector<std::string>& seen) : m_seen(seen) {}
    ~CCmdLooksAtTheListWhenFreed() override { m_seen = listedStrings(); }

    const char* getClassName() const override { return "CCmdLooksAtTheListWhenFreed"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override { notifySuccessful(); }

private:
    std::vector<std::string>& m_seen;
};

// The trace monitor visits the list of observables from its own thread: an
// executer being deleted has left the list before it frees its script and
// its session, which a visit reads.
TEST_F(Executer, deletedExecuter_leavesTheObservablesBeforeItsScriptIsFreed)
{
    writeFile("watched.xml", makeScript({element("CCmdWait", "<TimeoutMs>100</TimeoutMs>")}));
    std::vector<std::string> seenWhenFreed{"not freed"};
    onScriptThread([&] {
        m_executer = new CMDI::CCmdExecuter();
        ASSERT_TRUE(m_executer->load("watched.xml"));
        m_executer->getRootCommand().addCommand(new CCmdLooksAtTheListWhenFreed(seenWhenFreed));
        m_executer->run(&m_client, false);
    });
    advance(50);
    EXPECT_EQ(listedStrings(), (std::vector<std::string>{"watched.xml", "CCmdWait"}));
    onScriptThread([this] { delete std::exchange(m_executer, nullptr); });
    EXPECT_EQ(seenWhenFreed, std::vector<std::string>{});
}

// What the stepper side of a script stepper command is told.
class CStepperSide : public UHDI::IStepperCmdExecutorCB {
public:
    void onExecutionDone() override { ++reports; }
    void onExecutionFailed() override { ++reports; }
    void onPrepared() override {}
    std::atomic<int> reports{0};
};

// The stepper commands' script executor deleted while its script waits:
// the script ends, and its end reaches neither the freed executor nor the
// stepper side.
TEST_F(Executer, stepperScriptExecutorDeletedWhileItsScriptRuns_isCalledBackNoMore)
{
    writeFile("move.xml", makeScript({element("CCmdWait", "<TimeoutMs>100</TimeoutMs>")}));
    CStepperSide side;
    UHD::CStepperCmdExecutorScript* executor = nullptr;
    onScriptThread([&] {
        executor = new UHD::CStepperCmdExecutorScript();
        UHD::CStepperCmdScript command(nullptr, executor, "move.xml", nullptr);
        executor->prepare(&command, &side);
        executor->execute(&command, &side);
    });
    advance(50);
    onScriptThread([&] { delete std::exchange(executor, nullptr); });
    advance(200);
    settle();

    EXPECT_EQ(side.reports.load(), 0);
}

TEST_F(Executer, traceLines_indentNestedCommands)
{
    const std::int32_t level = TCSI::Channel::CMDI.getCurrentLevel();
    TCSI::Channel::CMDI.setCurrentLevel(TCSI::kInfo);
    beginTrace();
    EXPECT_EQ(runScript(makeScript({element("CCmdXXXYYY")})), "successful");
    const std::string trace = takeTrace();
    TCSI::Channel::CMDI.setCurrentLevel(level);
    EXPECT_NE(trace.find("CMDI/Info/Default> executing:  CCmdComposite  Commands[1]\n"
                         "CMDI/Info/Default>    executing:  CCmdXXXYYY  MyArgument=1\n"
                         "CMDI/Info/Default>    successful: CCmdXXXYYY  MyArgument=1\n"
                         "CMDI/Info/Default> successful: CCmdComposite  Commands[1]\n"),
              std::string::npos)
        << trace;
}

TEST_F(Executer, runAllScripts_startsTheXmlMembersNotBeginningWithUnderscore)
{
    writeFile("a.xml", sendsItsName("a"));
    writeFile("_b.xml", sendsItsName("b"));
    writeFile("c.txt", sendsItsName("c"));
    zip("scripts.zip", "a.xml _b.xml c.txt");
    auto names = makeOn<CValueNames>(makeOwnerThread("LISTEN", 12));
    CMDI::CCmdExecuterSet scripts;
    onScriptThread([&] { CMDI::runAllScripts("scripts.zip", scripts); });
    settle();
    EXPECT_EQ(names->names(), std::vector<std::string>{"a"});
    EXPECT_TRUE(scripts.getExecuters().empty());
    onScriptThread([&] { CMDI::runAllScripts("none.zip", scripts); });
    settle();
    EXPECT_EQ(names->names().size(), 1U);
    names.reset();
}

// The program may end at any moment of a start-up script: whatever the
// moment, deleting the set that keeps the scripts leaves no executer behind
// (none is listed as an observable any more), and none is deleted twice.
TEST_F(Executer, executerSet_leavesNoExecuterBehindWheneverItGoes)
{
    enum class EMoment { scriptRunning, terminateQueued, executerGone };
    struct SCase {
        const char* name;
        EMoment moment;
    };
    const SCase cases[] = {
        {"while the script waits", EMoment::scriptRunning},
        {"when the script has ended and its terminate request is queued", EMoment::terminateQueued},
        {"after the ended script's executer has gone", EMoment::executerGone},
    };
    writeFile("waits.xml",
              makeScript({element("CCmdSetVariable", "<Name>go</Name><Value>0</Value>"),
                          element("CCmdCheckVariable", "<TimeoutMs>-1</TimeoutMs><Name>go</Name><Value>1</Value>")}));
    writeFile("_skipped.xml", makeScript({element("CCmdFail")}));
    zip("startup.zip", "waits.xml _skipped.xml");
    const std::string name = "startup.zip|waits.xml";
    auto listed = [&] {
        const std::vector<std::string> strings = listedStrings();
        return std::find(strings.begin(), strings.end(), name) != strings.end();
    };
    for (const SCase& c : cases) {
        auto scripts = std::make_unique<CMDI::CCmdExecuterSet>();
        onScriptThread([&] { CMDI::runAllScripts("startup.zip", *scripts); });
        settle();
        ASSERT_EQ(scripts->getExecuters().size(), 1U) << c.name;
        EXPECT_TRUE(listed()) << c.name;
        CMDI::CCmdExecuter* executer = scripts->getExecuters().front();
        if (c.moment == EMoment::terminateQueued) {
            // The abort ends the script on the script thread and queues the
            // terminate request behind the set's deletion.
            executer->setSessionVariable("$abort", 1);
        } else if (c.moment == EMoment::executerGone) {
            onScriptThread([executer] { executer->setSessionVariable("go", 1); });
            EXPECT_TRUE(scripts->getExecuters().empty()) << c.name;
        }
        // Looked at before anything queued behind the deletion runs.
        bool listedAfterwards = true;
        postTo(m_scriptThread, [&] {
            scripts.reset();
            listedAfterwards = listed();
        });
        settle();
        EXPECT_FALSE(listedAfterwards) << c.name;
    }
}

}  // namespace
}  // namespace cmdtest
