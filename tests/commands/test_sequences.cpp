// The life of the command framework's state machines, as the framework's tracing hook records it.
#include "CommandsFixture.h"

#include "support/CStateRecorder.h"

#include "CMDI/CAsyncNotifier.h"
#include "CMDI/CAsyncRunner.h"
#include "CMDI/CCmdComposite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cmdtest {
namespace {

using Lines = std::vector<std::string>;

// Scripts run twice in one executer: the first run makes the runners, the
// second is recorded.
class Sequences : public CommandsFixture {
protected:
    void prepare(const std::string& script)
    {
        ASSERT_TRUE(start(script));
        advance(1000);
        ASSERT_EQ(m_client.getResult(), "successful");
        m_client.reset();
    }
    void watchScript(CStateRecorder& recorder)
    {
        CMDI::CCmdComposite& root = m_executer->getRootCommand();
        recorder.watch(*m_executer, "executer");
        recorder.watch(*root.getRunner(), "root");
        recorder.watch(root.getNotifier(), "root notifier");
        recorder.watch(*root.getCommands().front()->getRunner(), "wait");
    }
    void runAgain()
    {
        onScriptThread([this] { m_executer->run(&m_client, false); });
    }
};

TEST_F(Sequences, aPauseArmsItsTimeoutAndReturnsToRunning)
{
    prepare(makeScript({element("CCmdWait", "<TimeoutMs>100</TimeoutMs>")}));
    CStateRecorder recorder;
    watchScript(recorder);
    runAgain();
    advance(100);
    recorder.note("script " + m_client.getResult());
    EXPECT_EQ(recorder.take(), (Lines{
                                   "wait: Transition running->checkTimeout",
                                   "wait: Exit running",
                                   "wait: Enter checkTimeout",
                                   "wait: Timeout checkTimeout@100",
                                   "wait: Transition checkTimeout->running",
                                   "wait: Exit checkTimeout",
                                   "wait: Enter running",
                                   "script successful",
                               }));
}

TEST_F(Sequences, anAbortedPauseIsDisarmedAndTheExecuterEnds)
{
    prepare(makeScript({element("CCmdWait", "<TimeoutMs>100</TimeoutMs>")}));
    CStateRecorder recorder;
    watchScript(recorder);
    runAgain();
    advance(50);
    onScriptThread([this] { m_executer->setSessionVariable("$abort", 1); });
    recorder.note("script " + m_client.getResult());
    advance(100);
    finish();
    settle();
    EXPECT_EQ(recorder.take(), (Lines{
                                   "wait: Transition running->checkTimeout",
                                   "wait: Exit running",
                                   "wait: Enter checkTimeout",
                                   "wait: Transition checkTimeout->running",
                                   "wait: Exit checkTimeout",
                                   "wait: Enter running",
                                   "script failed",
                                   "executer: Exit running",
                               }));
}

}  // namespace
}  // namespace cmdtest
