// Locks between sessions, script files and functions, and the trace, echo and copy commands.
#include "ScriptFilesFixture.h"
#include "support/FileBytes.h"

#include "support/CStateRecorder.h"
#include "support/ScriptText.h"

#include "CMDI/CCmdCopyFile.h"
#include "CMDI/CCmdExecuter.h"
#include "CMDI/CCmdFromFile.h"
#include "CMDI/CCmdLockManager.h"
#include "CMDI/TraceCommandTexts.h"
#include "BTI/ITypedWriter.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/CMsgValue.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace cmdtest {
namespace {

using testsupport::tag;

std::string setVariable(const std::string& name, double value)
{
    return element("CCmdSetVariable", tag("Name", name) + tag("Value", std::to_string(value)));
}

std::string sendVariable(const std::string& name)
{
    return element("CCmdSendVariable", tag("Name", name));
}

std::string wait(int ms)
{
    return element("CCmdWait", tag("TimeoutMs", std::to_string(ms)));
}

std::string lock(int id, const std::string& nested, int timeoutMs = 0)
{
    return element("CCmdLock", tag("Id", std::to_string(id)) + tag("LockTimeoutMs", std::to_string(timeoutMs)) +
                                   "<NestedCommands v=\"CCmdComposite\"><Commands>" + nested +
                                   "</Commands></NestedCommands>");
}

// A second session on a thread of its own.
class CSecondSession {
public:
    CScriptClient client;
    CMDI::CCmdExecuter* executer{nullptr};
};

// Scripts in a data directory of their own.
class ScriptExtras : public ScriptFilesFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        enterDataDirectory("/tmp/vxk_extras_XXXXXX", "/scripts");
        m_otherThread = makeOwnerThread("CMD2", 10);
        m_names = makeOn<CValueNames>(makeOwnerThread("NAMES", 12));
    }
    void TearDown() override
    {
        if (m_second.executer != nullptr) {
            CMDI::CCmdExecuter* executer = std::exchange(m_second.executer, nullptr);
            runOn(m_otherThread, [executer] { executer->terminate(); });
        }
        CommandsFixture::TearDown();
        m_names.reset();
        leaveDataDirectory();
    }

    std::string readFile(const std::string& name) { return testsupport::readFile(m_root + "/bin/AppData/" + name); }
    bool startSecond(const std::string& script)
    {
        bool loaded = false;
        runOn(m_otherThread, [&] {
            m_second.executer = new CMDI::CCmdExecuter();
            loaded = m_second.executer->loadFromString(script);
            if (loaded) {
                m_second.executer->run(&m_second.client, false);
            }
        });
        return loaded;
    }

    OMThread* m_otherThread{nullptr};
    std::unique_ptr<CValueNames> m_names;
    CSecondSession m_second;
};

TEST_F(ScriptExtras, lock_twoSessionsRunTheirNestedCommandsInRequestOrder)
{
    setVariable("a", 1);
    ASSERT_TRUE(start(makeScript(
        {setVariable("a1", 1), setVariable("a2", 1), lock(5, sendVariable("a1") + wait(50) + sendVariable("a2"))})));
    settle();
    ASSERT_TRUE(startSecond(makeScript({setVariable("b1", 1), lock(5, sendVariable("b1"))})));
    settle();
    EXPECT_EQ(m_names->names(), (std::vector<std::string>{"a1"}));
    advance(50);
    settle();
    EXPECT_EQ(m_names->names(), (std::vector<std::string>{"a1", "a2", "b1"}));
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(m_second.client.getResult(), "successful");
    EXPECT_TRUE(CMDI::CCmdLockManager::getLock(5).isFree());
}

TEST_F(ScriptExtras, lockItem_isIdle_andReentersIdleAtEachGrant)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CCmdLockItem" ? "item" : "";
    });
    ASSERT_TRUE(start(makeScript({setVariable("a", 1), lock(7, sendVariable("a"))})));
    settle();
    recorder.note("script " + m_client.getResult());
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{
                                   "item: Enter Idle",
                                   "item: Transition Idle->Idle",
                                   "item: Exit Idle",
                                   "item: Enter Idle",
                                   "script successful",
                               }));
}

TEST_F(ScriptExtras, lock_waiterWithATimeoutFailsAndLeavesTheQueue)
{
    ASSERT_TRUE(start(makeScript({setVariable("a", 1), lock(6, wait(300) + sendVariable("a"))})));
    settle();
    ASSERT_TRUE(startSecond(makeScript({setVariable("b", 1), lock(6, sendVariable("b"), 100)})));
    settle();
    advance(100);
    settle();
    EXPECT_EQ(m_second.client.getResult(), "failed");
    EXPECT_TRUE(m_names->names().empty());
    advance(200);
    settle();
    EXPECT_EQ(m_names->names(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(m_client.getResult(), "successful");
    // Nobody waits any more: the lock is free, and a new request gets it at once.
    EXPECT_TRUE(CMDI::CCmdLockManager::getLock(6).isFree());
    EXPECT_EQ(runScript(makeScript({setVariable("c", 1), lock(6, sendVariable("c"))})), "successful");
}

TEST_F(ScriptExtras, functions_calledBeforeTheirDefinitionRunTheBody_andUndefinedNamesFail)
{
    const std::string define =
        element("CCmdFunctionDefine", tag("FunctionName", "f") + "<Commands v=\"CCmdComposite\"><Commands>" +
                                          element("CCmdIncrementVariable", tag("Name", "n") + tag("Value", "1")) +
                                          "</Commands></Commands>");
    const std::string call = element("CCmdFunctionExecute", tag("FunctionName", "f"));
    EXPECT_EQ(runScript(makeScript({setVariable("n", 0), call, define, call})), "successful");
    EXPECT_EQ(variable("n"), 2);

    beginTrace();
    EXPECT_EQ(runScript(makeScript({element("CCmdFunctionExecute", tag("FunctionName", "g"))})), "failed");
    EXPECT_NE(takeTrace().find("CCmdFunctionExecute: No Function!"), std::string::npos);

    // A second definition of the name fails, and ending the script removes neither twice.
    EXPECT_EQ(runScript(makeScript({setVariable("n", 0), define, define})), "failed");
    // After the script ended its definitions are gone.
    EXPECT_EQ(runScript(makeScript({call})), "failed");
}

TEST_F(ScriptExtras, fromFile_runsTheScriptInTheCallersSession_andStaysBelowTheDataDirectory)
{
    writeFile("scripts/inc.xml", makeScript({element("CCmdIncrementVariable", tag("Name", "n") + tag("Value", "1"))}));
    writeFile("top.xml", makeScript({element("CCmdIncrementVariable", tag("Name", "n") + tag("Value", "1"))}));
    writeFile("single.xml", "<root><CCmdIncrementVariable>" + tag("Name", "n") + tag("Value", "1") +
                                "</CCmdIncrementVariable></root>");
    EXPECT_EQ(runScript(makeScript({setVariable("n", 0), element("CCmdFromFile", tag("FileName", "scripts\\inc.xml")),
                                    element("CCmdFromFile", tag("FileName", "top.xml")),
                                    element("CCmdFromFile", tag("FileName", "single.xml"))})),
              "successful");
    EXPECT_EQ(variable("n"), 3);

    std::ofstream(m_root + "/bin/outside.xml") << makeScript({});
    EXPECT_EQ(runScript(makeScript({element("CCmdFromFile", tag("FileName", "..\\outside.xml"))})), "failed");
    EXPECT_EQ(runScript(makeScript({element("CCmdFromFile", tag("FileName", "missing.xml"))})), "failed");

    // A file that cannot be read to its end runs none of it.
    writeFile("broken.xml", makeScript({element("CCmdIncrementVariable", tag("Name", "n") + tag("Value", "1")),
                                        element("CCmdIncrementVariable", tag("Name", "n") + tag("Value", "one"))}));
    beginTrace();
    EXPECT_EQ(runScript(makeScript({setVariable("n", 0), element("CCmdFromFile", tag("FileName", "broken.xml"))})),
              "failed");
    EXPECT_EQ(variable("n"), 0);
    EXPECT_NE(takeTrace().find("Failed to load: broken.xml"), std::string::npos);
}

// Files include others while their script is attached: a file that comes
// back on its own chain, in any spelling, would include itself for ever.
TEST_F(ScriptExtras, fromFile_refusesAFileThatIncludesItself_andRunsOneIncludedTwiceInARow)
{
    const std::string increment = element("CCmdIncrementVariable", tag("Name", "n") + tag("Value", "1"));
    writeFile("loop.xml", makeScript({increment, element("CCmdFromFile", tag("FileName", "loop.xml"))}));
    writeFile("a.xml", makeScript({increment, element("CCmdFromFile", tag("FileName", "b.xml"))}));
    writeFile("b.xml", makeScript({increment, element("CCmdFromFile", tag("FileName", "V:\\A.XML"))}));
    writeFile("inc.xml", makeScript({increment}));
    struct SCase {
        const char* file;
        const char* refusal;
    };
    for (const SCase& c : {SCase{"loop.xml", "Failed to load: loop.xml (it is already being loaded"},
                           SCase{"a.xml", "Failed to load: V:\\A.XML (it is already being loaded"}}) {
        beginTrace();
        EXPECT_EQ(runScript(makeScript({setVariable("n", 0), element("CCmdFromFile", tag("FileName", c.file))})),
                  "failed")
            << c.file;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(std::string("CMDI/Error/Default> ") + c.refusal), std::string::npos) << trace;
        // Only the commands before the refused include ran.
        EXPECT_GE(variable("n"), 1.0) << c.file;
    }
    EXPECT_EQ(runScript(makeScript({setVariable("n", 0), element("CCmdFromFile", tag("FileName", "inc.xml")),
                                    element("CCmdFromFile", tag("FileName", "inc.xml"))})),
              "successful");
    EXPECT_EQ(variable("n"), 2.0);
}

TEST_F(ScriptExtras, fromFile_nestsAtMostEightFiles)
{
    static_assert(CMDI::CCmdFromFile::kMaxNestedFiles == 8, "the chains below follow the bound");
    const std::string increment = element("CCmdIncrementVariable", tag("Name", "n") + tag("Value", "1"));
    // f1.xml includes f2.xml ... f8.xml includes nothing; g1.xml ... g9.xml likewise.
    for (int i = 1; i <= 9; ++i) {
        const auto include = [&](const char* prefix, int last) {
            return i < last ? element("CCmdFromFile", tag("FileName", prefix + std::to_string(i + 1) + ".xml"))
                            : std::string();
        };
        writeFile("f" + std::to_string(i) + ".xml", makeScript({increment, include("f", 8)}));
        writeFile("g" + std::to_string(i) + ".xml", makeScript({increment, include("g", 9)}));
    }
    EXPECT_EQ(runScript(makeScript({setVariable("n", 0), element("CCmdFromFile", tag("FileName", "f1.xml"))})),
              "successful");
    EXPECT_EQ(variable("n"), 8.0);

    beginTrace();
    EXPECT_EQ(runScript(makeScript({setVariable("n", 0), element("CCmdFromFile", tag("FileName", "g1.xml"))})),
              "failed");
    EXPECT_NE(takeTrace().find("CMDI/Error/Default> Failed to load: g9.xml (more than 8 files nested)"),
              std::string::npos);
    EXPECT_EQ(variable("n"), 8.0);
}

// The attributes of a full tree of parallels `depth` levels deep with a wait
// of 10 ms at each leaf.
std::string parallelTree(int depth)
{
    if (depth == 0) {
        return tag("TimeoutMs", "10");
    }
    const std::string child = depth == 1 ? "CCmdWait" : "CCmdParallel";
    const std::string inner = parallelTree(depth - 1);
    return attribute("Command1", child, inner) + attribute("Command2", child, inner);
}

// Each file holds as many commands side by side as one tree may; two of them
// joined side by side at run time would run twice that many: the parallels
// beyond the bound fail at once, and everything else still ends.
TEST_F(ScriptExtras, fromFile_filesJoinedSideBySide_stayWithinTheBoundAtRunTime)
{
    writeFile("wide.xml", makeScript({element("CCmdParallel", parallelTree(5))}));
    EXPECT_EQ(runScript(makeScript({element("CCmdFromFile", tag("FileName", "wide.xml"))})), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "successful");
    const std::string wide = element("CCmdFromFile", tag("FileName", "wide.xml"));
    const std::string twoWide = "<CommandTry v=\"CCmdParallel\">" +
                                attribute("Command1", "CCmdFromFile", tag("FileName", "wide.xml")) +
                                attribute("Command2", "CCmdFromFile", tag("FileName", "wide.xml")) + "</CommandTry>";
    beginTrace();
    ASSERT_TRUE(start(makeScript({element("CCmdTryCatch", twoWide), wide, setVariable("after", 1)})));
    // The branches go to both files level by level: their lowest parallels
    // are refused, so the first part fails at once, and every branch is
    // given back: the same session then runs the file alone.
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_NE(takeTrace().find("CCmdParallel: more than 32 commands side by side: refused"), std::string::npos);
    EXPECT_EQ(variable("after"), 1.0);
}

TEST_F(ScriptExtras, traceVariable_writesWholeValuesAsIntegers_andOthersWithTwoDecimals)
{
    struct SCase {
        double value;
        const char* line;
    };
    for (const SCase& c :
         {SCase{3, "CCmdTraceVariable: Text 3 TextAfter"}, SCase{2.5, "CCmdTraceVariable: Text 2.50 TextAfter"}}) {
        beginTrace();
        EXPECT_EQ(runScript(makeScript(
                      {setVariable("v", c.value),
                       element("CCmdTraceVariable", tag("Level", "Error") + tag("Text", "Text") + tag("Variable", "v") +
                                                        tag("TextAfter", "TextAfter"))})),
                  "successful");
        EXPECT_NE(takeTrace().find(c.line), std::string::npos) << c.line;
    }
    beginTrace();
    EXPECT_EQ(runScript(makeScript({element("CCmdTraceVariable", tag("Level", "Error") + tag("Text", "T") +
                                                                     tag("Variable", "none") + tag("TextAfter", ""))})),
              "failed");
    EXPECT_NE(takeTrace().find("Context contains no variable: none"), std::string::npos);
}

TEST_F(ScriptExtras, traceVariables_formatsItemsByTheirForm)
{
    struct SCase {
        const char* variables;
        const char* line;
    };
    for (const SCase& c : {SCase{"a b", "CCmdTraceVariables: 1.0000 2.5000 \n"},
                           SCase{"'a' is 'b'", "CCmdTraceVariables: 1 is 2.5000 \n"},
                           SCase{"a word", "CCmdTraceVariables: 1.0000 word \n"}}) {
        beginTrace();
        EXPECT_EQ(runScript(makeScript({setVariable("a", 1), setVariable("b", 2.5),
                                        element("CCmdTraceVariables", tag("Level", "Error") + tag("FileName", "") +
                                                                          tag("Variables", c.variables))})),
                  "successful");
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(c.line), std::string::npos) << c.variables << "\n" << trace;
    }
}

TEST(VariableItems, splitAtBlanksOrAtApostrophes)
{
    struct SCase {
        const char* text;
        std::vector<std::string> items;
        bool quoted;
    };
    const SCase cases[] = {
        {"  a  b ", {"a", "b"}, false},
        {"'a' is 'b'", {"a", " is ", "b", ""}, true},
        {"x''y", {"x", "", "y"}, true},
        {"'a' 'open", {"a", " "}, true},
    };
    for (const SCase& c : cases) {
        bool quoted = false;
        EXPECT_EQ(CMDI::splitVariableItems(c.text, quoted), c.items) << c.text;
        EXPECT_EQ(quoted, c.quoted) << c.text;
    }
    EXPECT_EQ(CMDI::traceLevelOf("info"), TCSI::kInfo);
    EXPECT_EQ(CMDI::traceLevelOf("Warning"), TCSI::kWarning);
}

TEST_F(ScriptExtras, copyFile_putsTheBackupNumberBeforeTheExtension_andStaysBelowTheDataDirectory)
{
    EXPECT_EQ(CMDI::CCmdCopyFile::makeDestination("x.txt", 2), "x2.txt");
    EXPECT_EQ(CMDI::CCmdCopyFile::makeDestination("dir.d\\x", 3), "dir3.d\\x");
    EXPECT_EQ(CMDI::CCmdCopyFile::makeDestination("x", 3), "x3");
    EXPECT_EQ(CMDI::CCmdCopyFile::makeDestination("x.txt", 0), "x.txt");

    writeFile("a.txt", "content");
    const auto copy = [](const std::string& source, const std::string& destination, int backupNr) {
        return element("CCmdCopyFile", tag("SourcePath", source) + tag("DestinationPath", destination) +
                                           tag("BackupNr", std::to_string(backupNr)));
    };
    EXPECT_EQ(runScript(makeScript({copy("a.txt", "x.txt", 2)})), "successful");
    EXPECT_EQ(readFile("x2.txt"), "content");
    beginTrace();
    EXPECT_EQ(runScript(makeScript({copy("a.txt", "..\\x.txt", 0)})), "failed");
    EXPECT_NE(takeTrace().find("Failed to copy from a.txt to ..\\x.txt"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_root + "/bin/x.txt"));
}

TEST_F(ScriptExtras, echoOn_showsTheCommandLinesIndentedByDepth_andEchoOffEndsThem)
{
    writeFile("echo.xml",
              makeScript({element("CCmdEchoOn"), setVariable("a", 1), element("CCmdEchoOff"), setVariable("b", 1)}));
    beginTrace();
    ASSERT_TRUE(loadAndRun("echo.xml"));
    const std::string trace = takeTrace();
    EXPECT_EQ(m_client.getResult(), "successful");
    // The script's commands run at depth 1: three blanks.
    EXPECT_NE(trace.find("echo.xml/Info/Default>    executing:  CCmdSetVariable  Name=\"a\""), std::string::npos)
        << trace;
    EXPECT_NE(trace.find("echo.xml/Info/Default>    successful: CCmdSetVariable  Name=\"a\""), std::string::npos)
        << trace;
    EXPECT_EQ(trace.find("Name=\"b\""), std::string::npos) << trace;
    // A script from a string has no channel of its own to echo on.
    EXPECT_EQ(runScript(makeScript({element("CCmdEchoOn")})), "failed");
}

// A trace control whose log-to-file lines are kept as texts, one per line.
class CLogLines : public testsupport::CTestTraceController {
public:
    class CLine : public BTI::ITypedWriter {
    public:
        explicit CLine(CLogLines& owner, std::string fileName) : m_owner(owner), m_fileName(std::move(fileName)) {}
        ~CLine() override { m_owner.add(m_fileName + ": " + m_text); }
        void flush() override {}
        std::int32_t getSize() const override { return static_cast<std::int32_t>(m_text.size()); }
        bool isGood() const override { return true; }
        ITypedWriter& writeUChar(std::uint8_t /*value*/) override { return *this; }
        ITypedWriter& writeText(const char* text) override
        {
            m_text += text;
            return *this;
        }
        ITypedWriter& writeByteArray(const BTI::CByteArray& /*value*/) override { return *this; }
        ITypedWriter& writeUShort(std::uint16_t /*value*/) override { return *this; }
        ITypedWriter& writeULong(std::uint32_t /*value*/) override { return *this; }
        ITypedWriter& writeString(const std::string& value) override { return writeText(value.c_str()); }
        ITypedWriter& writeShort(std::int16_t /*value*/) override { return *this; }
        ITypedWriter& writeLong(std::int32_t /*value*/) override { return *this; }
        ITypedWriter& writeFloat(float /*value*/) override { return *this; }
        ITypedWriter& writeDouble(double /*value*/) override { return *this; }
        ITypedWriter& writeChar(char /*value*/) override { return *this; }
        std::int32_t writeRaw(const void* /*bytes*/, std::int32_t count) override { return count; }

    private:
        CLogLines& m_owner;
        std::string m_fileName;
        std::string m_text;
    };

    MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* fileName) override
    {
        return MMU::CRcPtr<BTI::ITypedWriter>(new CLine(*this, fileName));
    }
    bool isLogToFileEnabled() override { return true; }
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(line);
    }
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lines;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

class LogCommands : public CommandsFixture {
protected:
    LogCommands() : CommandsFixture(m_log) {}

    CLogLines m_log;
};

TEST_F(LogCommands, logVariables_continuesTheLineUntilNewLine_andWritesItOnce)
{
    const auto log = [](const char* fileName, bool newLine) {
        return element("CCmdLogVariables",
                       tag("FileName", fileName) + tag("Variables", "a b") + tag("NewLine", newLine ? "1" : "0"));
    };
    EXPECT_EQ(runScript(makeScript({setVariable("a", 1), setVariable("b", 2.5), log("one.txt", false),
                                    log("two.txt", false), log("three.txt", true)})),
              "successful");
    EXPECT_EQ(m_log.lines(), (std::vector<std::string>{"three.txt: 1, 2.50, 1, 2.50, 1, 2.50, "}));
    EXPECT_EQ(runScript(makeScript({setVariable("a", 1), element("CCmdLogVariables", tag("FileName", "q.txt") +
                                                                                         tag("Variables", "'a' mm"))})),
              "successful");
    EXPECT_EQ(m_log.lines().back(), "q.txt: 1 mm");
}

}  // namespace
}  // namespace cmdtest
