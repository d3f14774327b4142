// The structuring commands: sequence, side by side, try/catch, conditional, repetition, pause, fail and abort.
#include "CommandsFixture.h"

#include "CMDI/CCmdComposite.h"
#include "CMDI/CCmdTreeLimits.h"

#include <gtest/gtest.h>

#include <string>

namespace cmdtest {
namespace {

const std::string kOk = element("CCmdXXXYYY");
const std::string kFail = element("CCmdFail");

std::string setVariable(const std::string& name, double value)
{
    return element("CCmdSetVariable", "<Name>" + name + "</Name><Value>" + std::to_string(value) + "</Value>");
}

std::string increment(const std::string& name)
{
    return element("CCmdIncrementVariable", "<Name>" + name + "</Name><Value>1</Value>");
}

using ControlFlow = CommandsFixture;

TEST_F(ControlFlow, sequence_runsInOrderAndStopsAtTheFirstFailure)
{
    EXPECT_EQ(runScript(makeScript({})), "successful");
    EXPECT_EQ(runScript(makeScript({setVariable("a", 0), increment("a"), kFail, increment("a")})), "failed");
    EXPECT_EQ(variable("a"), 1.0);
}

TEST_F(ControlFlow, tryCatch_truthTable)
{
    struct SCase {
        std::string tryPart;
        std::string catchPart;
        const char* result;
        double catchRuns;
    };
    const auto tryOf = [](const std::string& command) {
        return command.empty() ? std::string() : attribute("CommandTry", command);
    };
    const SCase cases[] = {
        {"CCmdXXXYYY", "CCmdFail", "successful", 0}, {"CCmdFail", "", "successful", 0},
        {"CCmdFail", "CCmdXXXYYY", "successful", 1}, {"CCmdFail", "CCmdFail", "failed", 1},
        {"", "CCmdFail", "successful", 0},
    };
    for (const SCase& c : cases) {
        const std::string catchPart = c.catchPart.empty()
                                          ? std::string()
                                          : "<CommandCatch v=\"CCmdComposite\"><Commands>" + increment("c") +
                                                element(c.catchPart) + "</Commands></CommandCatch>";
        EXPECT_EQ(runScript(makeScript({setVariable("c", 0), element("CCmdTryCatch", tryOf(c.tryPart) + catchPart)})),
                  c.result)
            << c.tryPart << "/" << c.catchPart;
        EXPECT_EQ(variable("c"), c.catchRuns) << c.tryPart << "/" << c.catchPart;
    }
}

TEST_F(ControlFlow, conditional_theBranchDecides)
{
    struct SCase {
        const char* check;
        const char* onSuccess;
        const char* onFailure;
        const char* result;
    };
    const SCase cases[] = {
        {"CCmdXXXYYY", "CCmdXXXYYY", "CCmdFail", "successful"},
        {"CCmdXXXYYY", "CCmdFail", "CCmdXXXYYY", "failed"},
        {"CCmdXXXYYY", "", "CCmdFail", "successful"},
        {"CCmdFail", "CCmdFail", "CCmdXXXYYY", "successful"},
        {"CCmdFail", "CCmdXXXYYY", "CCmdFail", "failed"},
        {"CCmdFail", "CCmdFail", "", "successful"},
        {"", "CCmdFail", "CCmdFail", "successful"},
    };
    const auto part = [](const char* name, const std::string& command) {
        return command.empty() ? std::string() : attribute(name, command);
    };
    for (const SCase& c : cases) {
        const std::string body =
            part("CommandCheck", c.check) + part("CommandSuccessful", c.onSuccess) + part("CommandFailed", c.onFailure);
        EXPECT_EQ(runScript(makeScript({element("CCmdConditional", body)})), c.result)
            << c.check << "/" << c.onSuccess << "/" << c.onFailure;
    }
}

// The child fails on its first run only: "r" counts the runs, and the check
// "r != 1" decides.
std::string failsFirstTime()
{
    return "<CommandRepeat v=\"CCmdComposite\"><Commands>" + increment("r") +
           element("CCmdCompareVariable",
                   "<TimeoutMs>0</TimeoutMs><Name1>r</Name1><Comparison>!=</Comparison><Name2>1</Name2>") +
           "</Commands></CommandRepeat>";
}

TEST_F(ControlFlow, repeat_lastRunDecidesUnlessAbortOnFailure)
{
    EXPECT_EQ(
        runScript(makeScript({setVariable("r", 0),
                              element("CCmdRepeat", "<RepeatCount>3</RepeatCount><AbortOnFailure>0</AbortOnFailure>" +
                                                        failsFirstTime())})),
        "successful");
    EXPECT_EQ(variable("r"), 3.0);

    EXPECT_EQ(
        runScript(makeScript({setVariable("r", 0),
                              element("CCmdRepeat", "<RepeatCount>3</RepeatCount><AbortOnFailure>1</AbortOnFailure>" +
                                                        failsFirstTime())})),
        "failed");
    EXPECT_EQ(variable("r"), 1.0);

    // The last of three runs fails: the repeat fails, after all three.
    EXPECT_EQ(runScript(makeScript(
                  {setVariable("r", 0), element("CCmdRepeat",
                                                "<RepeatCount>3</RepeatCount><AbortOnFailure>0</AbortOnFailure>"
                                                "<CommandRepeat v=\"CCmdComposite\"><Commands>" +
                                                    increment("r") + kFail + "</Commands></CommandRepeat>")})),
              "failed");
    EXPECT_EQ(variable("r"), 3.0);
}

// Booleans may be written as words; another word fails the load.
TEST_F(ControlFlow, repeat_abortOnFailureAsAWord)
{
    const struct {
        const char* flag;
        const char* result;
        double runs;
    } cases[] = {{"true", "failed", 1.0}, {"False", "successful", 3.0}, {"TRUE", "failed", 1.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(
            runScript(makeScript({setVariable("r", 0),
                                  element("CCmdRepeat", std::string("<RepeatCount>3</RepeatCount><AbortOnFailure>") +
                                                            c.flag + "</AbortOnFailure>" + failsFirstTime())})),
            c.result)
            << c.flag;
        EXPECT_EQ(variable("r"), c.runs) << c.flag;
    }
    beginTrace();
    EXPECT_FALSE(start(makeScript({element("CCmdRepeat",
                                           "<RepeatCount>3</RepeatCount><AbortOnFailure>yes"
                                           "</AbortOnFailure>" +
                                               failsFirstTime())})));
    EXPECT_NE(takeTrace().find("no valid bool in element AbortOnFailure"), std::string::npos);
}

TEST_F(ControlFlow, repeat_countZeroRunsUntilCancelled)
{
    ASSERT_TRUE(start(
        makeScript({setVariable("r", 0), element("CCmdRepeat",
                                                 "<RepeatCount>0</RepeatCount><AbortOnFailure>0</AbortOnFailure>"
                                                 "<CommandRepeat v=\"CCmdComposite\"><Commands>" +
                                                     increment("r") + element("CCmdWait", "<TimeoutMs>10</TimeoutMs>") +
                                                     "</Commands></CommandRepeat>")})));
    for (int i = 0; i < 20; ++i) {
        advance(10);
    }
    EXPECT_EQ(m_client.getResult(), "running");
    EXPECT_GE(variable("r"), 10.0);
    onScriptThread([this] { m_executer->setSessionVariable("$abort", 1); });
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
    const double runs = variable("r");
    advance(100);
    EXPECT_EQ(variable("r"), runs);
}

TEST_F(ControlFlow, parallel_waitsForBothChildren)
{
    const auto both = [](const std::string& one, const std::string& two) { return element("CCmdParallel", one + two); };
    const std::string waitThenMark = "<Command2 v=\"CCmdComposite\"><Commands>" +
                                     element("CCmdWait", "<TimeoutMs>100</TimeoutMs>") + setVariable("done", 1) +
                                     "</Commands></Command2>";
    ASSERT_TRUE(start(makeScript({both("<Command1 v=\"CCmdFail\"/>", waitThenMark)})));
    settle();
    advance(50);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(60);
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_EQ(variable("done"), 1.0);

    EXPECT_EQ(runScript(makeScript({both(attribute("Command1", "CCmdXXXYYY"), attribute("Command2", "CCmdXXXYYY"))})),
              "successful");
    EXPECT_EQ(runScript(makeScript({both("", "<Command2 v=\"CCmdFail\"/>")})), "failed");
    EXPECT_EQ(runScript(makeScript({both("", "")})), "successful");
}

// Two children that end in the same turn are both heard: the parallel
// ends once, neither lost nor doubled.
TEST_F(ControlFlow, parallel_twoReportsInOneTurnEndItOnce)
{
    EXPECT_EQ(runScript(makeScript(
                  {element("CCmdParallel", attribute("Command1", "CCmdXXXYYY") + "<Command2 v=\"CCmdFail\"/>"), kOk})),
              "failed");
    ASSERT_TRUE(start(makeScript({element("CCmdParallel",
                                          "<Command1 v=\"CCmdWait\"><TimeoutMs>30</TimeoutMs></Command1>"
                                          "<Command2 v=\"CCmdWait\"><TimeoutMs>30</TimeoutMs></Command2>")})));
    advance(30);
    EXPECT_EQ(m_client.getResult(), "successful");
}

// A command nested `levels` deep: composites around one command.
std::string nested(int levels, const std::string& innermost)
{
    std::string text = innermost;
    for (int i = 1; i < levels; ++i) {
        text = element("CCmdComposite", "<Commands>" + text + "</Commands>");
    }
    return text;
}

// A full tree of parallels `depth` levels deep (2^depth - 1 of them) with a
// wait of `ms` at each of its 2^depth leaves.
std::string parallelTree(int depth, int ms)
{
    if (depth == 0) {
        return "<TimeoutMs>" + std::to_string(ms) + "</TimeoutMs>";
    }
    const std::string child = depth == 1 ? "CCmdWait" : "CCmdParallel";
    const std::string inner = parallelTree(depth - 1, ms);
    return "<Command1 v=\"" + child + "\">" + inner + "</Command1><Command2 v=\"" + child + "\">" + inner +
           "</Command2>";
}

// A script from outside decides how deep its commands nest, how many there
// are and how many run at once; beyond the bounds it is refused while it is
// read, before any of it runs.
TEST_F(ControlFlow, commandTree_beyondItsBoundsIsRefusedWhenRead)
{
    static_assert(CMDI::CCmdTreeLimits::kMaxDepth == 32 && CMDI::CCmdTreeLimits::kMaxSideBySide == 32 &&
                      CMDI::CCmdTreeLimits::kMaxCommands == 4096,
                  "the trees below follow the bounds");
    std::string many;
    for (int i = 0; i < 4094; ++i) {
        many += kOk;
    }
    // 31 parallels: 32 commands side by side.
    const std::string widest = element("CCmdParallel", parallelTree(5, 0));
    const std::string onePair = element("CCmdParallel", attribute("Command1", "CCmdXXXYYY"));
    struct SCase {
        const char* what;
        std::string script;
        const char* refusal;
    };
    const SCase cases[] = {
        // The root composite is the first level and the first command.
        {"32 levels", makeScript({nested(31, setVariable("a", 1))}), nullptr},
        {"33 levels", makeScript({nested(32, setVariable("a", 1))}),
         "Script refused: CCmdSetVariable nests commands deeper than 32 levels"},
        {"4096 commands", makeScript({many, setVariable("a", 1)}), nullptr},
        {"4097 commands", makeScript({many, kOk, setVariable("a", 1)}), "Script refused: more than 4096 commands"},
        {"32 side by side", makeScript({widest, setVariable("a", 1)}), nullptr},
        {"33 side by side", makeScript({widest, onePair, setVariable("a", 1)}),
         "Script refused: more than 32 commands side by side"},
    };
    for (const SCase& c : cases) {
        beginTrace();
        EXPECT_EQ(runScript(c.script), c.refusal == nullptr ? "successful" : "not loaded") << c.what;
        const std::string trace = takeTrace();
        if (c.refusal != nullptr) {
            EXPECT_NE(trace.find(std::string("CMDI/Error/Default> ") + c.refusal), std::string::npos) << trace;
            EXPECT_NE(trace.find("Failed to load in ScriptString"), std::string::npos) << c.what;
        } else {
            EXPECT_EQ(trace.find("Script refused"), std::string::npos) << trace;
            EXPECT_EQ(variable("a"), 1.0) << c.what;
        }
    }
}

// The widest tree within the bounds runs, and all its leaves may end in one
// tick: their reports fit into the notifier's pool and the thread's queue.
TEST_F(ControlFlow, commandTree_theWidestAllowedTreeEndsInOneTick)
{
    ASSERT_TRUE(start(makeScript({element("CCmdParallel", parallelTree(5, 10)), setVariable("a", 1)})));
    settle();
    advance(10);
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(variable("a"), 1.0);
}

TEST_F(ControlFlow, wait_onTheManualClock)
{
    EXPECT_EQ(runScript(makeScript({element("CCmdWait", "<TimeoutMs>0</TimeoutMs>")})), "successful");
    EXPECT_EQ(runScript(makeScript({element("CCmdWait", "<TimeoutMs>-1</TimeoutMs>")})), "failed");
    ASSERT_TRUE(start(makeScript({element("CCmdWait", "<TimeoutMs>500</TimeoutMs>")})));
    advance(490);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(ControlFlow, abortSession_failsTheWholeScript)
{
    EXPECT_EQ(runScript(makeScript({setVariable("a", 0), element("CCmdAbortSession"), setVariable("a", 1)})), "failed");
    EXPECT_EQ(variable("a"), 0.0);
    EXPECT_EQ(runScript(makeScript({element("CCmdTryCatch", "<CommandTry v=\"CCmdAbortSession\"/>")})), "failed");
}

// A command that is executed again while it runs is refused (its first
// caller would never be told); the running execution goes on.
TEST_F(ControlFlow, executeWhileRunning_isRefusedWithAnError)
{
    ASSERT_TRUE(start(makeScript({element("CCmdWait", "<TimeoutMs>100</TimeoutMs>")})));
    settle();
    beginTrace();
    onScriptThread([this] { m_executer->getRootCommand().execute(&m_executer->getRootCommand()); });
    EXPECT_NE(takeTrace().find("CCmdComposite: executed while still running: refused"), std::string::npos);
    advance(100);
    EXPECT_EQ(m_client.getResult(), "successful");
}

}  // namespace
}  // namespace cmdtest
