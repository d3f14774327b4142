// The command base: reports on the callback's thread after the step, time-outs, cancel and misuse.
#include "CommandsFixture.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CCmdParent.h"
#include "CMDI/CMDIEvents.h"
#include "CMDI/ICmd.h"
#include "CMDI/ICmdCB.h"
#include "oxf/OMReactive.h"
#include "oxf/OMThread.h"
#include "support/CStateRecorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cmdtest {
namespace {

// A command that reports in its step or waits for the test to make it.
class CProbe : public CMDI::ICmd {
public:
    const char* getClassName() const override { return "CProbe"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override
    {
        ++executions;
        if (timeoutMs > 0) {
            startTimeout(timeoutMs);
        }
        if (reportAtOnce) {
            notifySuccessful();
        }
        stepDone = true;
    }
    void onTimeout() override { ++timeouts; }
    void onCancel() override
    {
        if (cancelTakes != nullptr) {
            std::lock_guard<std::mutex> guard(*cancelTakes);
        }
        ++cancels;
    }

    bool reportAtOnce{false};
    // A lock of the command's work that its cancel takes.
    std::mutex* cancelTakes{nullptr};
    std::int32_t timeoutMs{0};
    std::atomic<int> executions{0};
    std::atomic<int> timeouts{0};
    std::atomic<int> cancels{0};
    std::atomic<bool> stepDone{false};
};

class CProbeCallback : public CMDI::ICmdCB {
public:
    explicit CProbeCallback(OMThread* thread) : m_thread(thread) {}
    OMThread* getCallbackThread() override { return m_thread; }
    void setThread(OMThread* thread) { m_thread = thread; }
    void onCommandFailed() override { ++failed; }
    void onCommandSuccessful() override
    {
        ++succeeded;
        reportThread = OMThread::getCurrentThread();
        afterStep = probe != nullptr && probe->stepDone;
    }

    CProbe* probe{nullptr};
    std::atomic<int> failed{0};
    std::atomic<int> succeeded{0};
    OMThread* reportThread{nullptr};
    bool afterStep{false};

private:
    OMThread* m_thread;
};

// An object that runs `whileGoing` in its own destructor, while its parts
// are being destroyed.
template <typename Base> class CGoing : public Base {
public:
    using Base::Base;
    ~CGoing() override
    {
        if (whileGoing) {
            whileGoing(*this);
        }
    }
    std::function<void(CGoing&)> whileGoing;
};

// A parent that runs one child and counts what it hears of it.
class CProbeParent : public CMDI::CCmdParent {
public:
    const char* getClassName() const override { return "CProbeParent"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override { executeChild(child); }
    void onChildFailed() override { ++heard; }
    void onChildSucceeded() override { ++heard; }

    ICmd* child{nullptr};
    std::atomic<int> heard{0};
};

class CommandCore : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        m_callbackThread = makeOwnerThread("CALLBACK", 12);
        onScriptThread([this] { m_session = std::make_unique<CMDI::CCmdSession>(m_scriptThread, nullptr); });
        m_probe = std::make_unique<CProbe>();
        m_callback = std::make_unique<CProbeCallback>(m_callbackThread);
        m_callback->probe = m_probe.get();
        onScriptThread([this] { m_probe->attach(m_session.get()); });
    }
    void TearDown() override
    {
        destroyOn(m_scriptThread, m_probe);
        m_callback.reset();
        destroyOn(m_scriptThread, m_session);
        CommandsFixture::TearDown();
    }
    void execute()
    {
        onScriptThread([this] { m_probe->execute(m_callback.get()); });
    }
    // Runs `step` on `thread`, then holds the thread until `release` is signalled.
    void holdAfter(OMThread* thread, OMOSEventFlag& release, std::function<void()> step)
    {
        postTo(thread, [&release, step = std::move(step)] {
            step();
            release.wait();
        });
        settle();
    }
    // Deletes `going` on the test's thread. Its destructor lets the thread
    // held by `release` go on and waits until every thread is idle: what that
    // thread still had for the object reaches it then, or never. Answers what
    // `count` finds of it at that point.
    template <typename T>
    static int deleteWhileHeld(CGoing<T>* going, OMOSEventFlag& release, const std::function<int(CGoing<T>&)>& count)
    {
        int found = -1;
        going->whileGoing = [&](CGoing<T>& object) {
            release.signal();
            settle();
            found = count(object);
        };
        delete going;
        return found;
    }

    OMThread* m_callbackThread{nullptr};
    std::unique_ptr<CMDI::CCmdSession> m_session;
    std::unique_ptr<CProbe> m_probe;
    std::unique_ptr<CProbeCallback> m_callback;
};

TEST_F(CommandCore, reportInsideTheStep_arrivesLaterOnTheCallbacksThread)
{
    m_probe->reportAtOnce = true;
    execute();
    EXPECT_EQ(m_callback->succeeded, 1);
    EXPECT_EQ(m_callback->reportThread, m_callbackThread);
    EXPECT_FALSE(m_probe->isRunning());
    EXPECT_EQ(m_session->getDepth(), 0);

    // A parent on the session's own thread hears it after the step returned.
    m_callback->setThread(m_scriptThread);
    m_probe->stepDone = false;
    execute();
    EXPECT_EQ(m_callback->succeeded, 2);
    EXPECT_EQ(m_callback->reportThread, m_scriptThread);
    EXPECT_TRUE(m_callback->afterStep);
}

TEST_F(CommandCore, timeout_firesOnceForARunningCommandOnly)
{
    m_probe->timeoutMs = 100;
    execute();
    advance(50);
    onScriptThread([this] { m_probe->notifySuccessful(); });
    advance(100);
    EXPECT_EQ(m_probe->timeouts, 0);
    EXPECT_EQ(m_callback->succeeded, 1);

    execute();
    advance(100);
    EXPECT_EQ(m_probe->timeouts, 1);
    EXPECT_TRUE(m_probe->isRunning());
    advance(300);
    EXPECT_EQ(m_probe->timeouts, 1);
    onScriptThread([this] { m_probe->notifyFailed(); });
    EXPECT_EQ(m_callback->failed, 1);
}

TEST_F(CommandCore, cancel_dropsTheReportAndTheCommandRunsAgain)
{
    m_probe->timeoutMs = 100;
    execute();
    onScriptThread([this] { m_probe->cancel(); });
    EXPECT_FALSE(m_probe->isRunning());
    EXPECT_EQ(m_probe->cancels, 1);
    advance(200);
    EXPECT_EQ(m_probe->timeouts, 0);
    onScriptThread([this] { m_probe->notifySuccessful(); });
    EXPECT_EQ(m_callback->succeeded + m_callback->failed, 0);

    m_probe->reportAtOnce = true;
    execute();
    EXPECT_EQ(m_probe->executions, 2);
    EXPECT_EQ(m_callback->succeeded, 1);
}

TEST_F(CommandCore, cancelAgainstAReportOnAnotherThread_eachRoundEndsWithAtMostOneReport)
{
    // As a load on a storage device: the report comes from the device's
    // thread while it holds its work's lock, which the command's cancel takes.
    std::mutex work;
    m_probe->cancelTakes = &work;
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        execute();
        std::atomic<bool> go{false};
        std::thread device([&] {
            while (!go.load()) {
            }
            std::lock_guard<std::mutex> guard(work);
            m_probe->notifySuccessful();
        });
        onScriptThread([&] {
            go.store(true);
            m_probe->cancel();
        });
        device.join();
        settle();
        ASSERT_FALSE(m_probe->isRunning());
        ASSERT_LE(m_callback->succeeded + m_callback->failed, round + 1);
    }
    EXPECT_EQ(m_probe->cancels, kRounds);
    EXPECT_EQ(m_session->getDepth(), 0);
}

// At the program's end a command on another thread may end after its
// parent's thread has stopped: the report is lost with that thread's work, as
// an orderly end, not a failed assertion.
TEST_F(CommandCore, aReportToAStoppedCallbackThread_isDroppedWithoutAnAssertion)
{
    OMThread* const ended = makeOwnerThread("ENDED", 12);
    ended->stop();
    m_callback->setThread(ended);
    m_probe->timeoutMs = 100;
    execute();
    onScriptThread([this] { m_probe->notifySuccessful(); });
    settle();
    EXPECT_EQ(m_callback->succeeded + m_callback->failed, 0);
    EXPECT_FALSE(m_probe->isRunning());
    EXPECT_EQ(traceController().takeAssertionsOf("CAsyncNotifier"), 0U);
}

// The program's end as the runner lives it: a command waits for its
// time-out when its session's thread and its parent's thread stop; its
// report, from the thread that still works, is refused by both (the cancel
// of the time-out and the parent's notice), each as an event of a stopping
// thread, no time-out fires and nothing fails an assertion.
TEST_F(CommandCore, aReportAfterTheSessionsThreadStopped_isRefusedAsAnOrderlyEnd_sequence)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& reactive) {
        const std::string name = reactive.getReactiveName();
        return name == "CAsyncRunner"     ? std::string("runner")
               : name == "CAsyncNotifier" ? std::string("notifier")
                                          : std::string();
    });
    OMThread* const sessionThread = makeOwnerThread("SESSION", 12);
    OMThread* const parentThread = makeOwnerThread("PARENT", 12);
    std::unique_ptr<CMDI::CCmdSession> session;
    auto probe = std::make_unique<CProbe>();
    CProbeCallback parent(parentThread);
    runOn(sessionThread, [&] {
        session = std::make_unique<CMDI::CCmdSession>(sessionThread, nullptr);
        probe->attach(session.get());
    });
    probe->timeoutMs = 100;
    recorder.note("execute");
    runOn(sessionThread, [&] { probe->execute(&parent); });
    recorder.note("the threads stop");
    sessionThread->stop();
    parentThread->stop();
    recorder.note("report");
    onScriptThread([&] { probe->notifySuccessful(); });
    advance(200);
    settle();
    // The parent's notifier starts with the parent, the runner with the command.
    EXPECT_EQ(
        recorder.take(),
        (std::vector<std::string>{
            "notifier: Enter running", "runner: Enter running", "execute", "runner: Transition running->checkTimeout",
            "runner: Exit running", "runner: Enter checkTimeout", "the threads stop", "report",
            "runner: Refuse evCMDICancelTimeout#" + std::to_string(CMDI::evCMDICancelTimeoutId) + " thread-stopping",
            "notifier: Refuse evCMDINotifySuccessful#" + std::to_string(CMDI::evCMDINotifySuccessfulId) +
                " thread-stopping"}));
    EXPECT_EQ(parent.succeeded + parent.failed, 0);
    EXPECT_EQ(probe->timeouts, 0);
    EXPECT_FALSE(probe->isRunning());
    EXPECT_EQ(traceController().takeAssertionsOf("ICmd"), 0U);
    EXPECT_EQ(traceController().takeAssertionsOf("CAsyncNotifier"), 0U);
    // Nothing runs on the stopped thread any more.
    probe.reset();
    session.reset();
}

// The session's thread, held by `release`, has queued an execution for a
// command that is then deleted on the test's thread.
TEST_F(CommandCore, deletedWithItsExecutionQueued_theExecutionNeverReachesIt)
{
    auto* going = new CGoing<CProbe>();
    onScriptThread([&] { going->attach(m_session.get()); });
    OMOSEventFlag& release = makeFlag();
    holdAfter(m_scriptThread, release, [&] { going->execute(m_callback.get()); });
    EXPECT_EQ(deleteWhileHeld<CProbe>(going, release,
                                      [](CGoing<CProbe>& probe) {
                                          probe.cancel();
                                          return probe.executions.load();
                                      }),
              0);
    EXPECT_EQ(m_callback->succeeded + m_callback->failed, 0);
    EXPECT_TRUE(assertions().empty());
}

// A report queued for a callback (and for a parent, which is a command as
// well) that is then deleted: it never reaches the callback.
TEST_F(CommandCore, deletedWithAReportQueued_theReportNeverReachesIt)
{
    OMOSEventFlag& release = makeFlag();
    {
        SCOPED_TRACE("callback");
        auto* going = new CGoing<CProbeCallback>(m_callbackThread);
        holdAfter(m_callbackThread, release, [] {});
        m_probe->reportAtOnce = true;
        onScriptThread([&] { m_probe->execute(going); });
        EXPECT_EQ(
            deleteWhileHeld<CProbeCallback>(
                going, release, [](CGoing<CProbeCallback>& callback) { return callback.succeeded + callback.failed; }),
            0);
    }
    {
        SCOPED_TRACE("parent");
        release.reset();
        m_probe->reportAtOnce = false;
        auto* going = new CGoing<CProbeParent>();
        going->child = m_probe.get();
        onScriptThread([&] {
            going->attach(m_session.get());
            going->execute(m_callback.get());
        });
        ASSERT_TRUE(m_probe->isRunning());
        holdAfter(m_scriptThread, release, [this] { m_probe->notifySuccessful(); });
        EXPECT_EQ(deleteWhileHeld<CProbeParent>(going, release,
                                                [](CGoing<CProbeParent>& parent) {
                                                    parent.cancel();
                                                    return parent.heard.load();
                                                }),
                  0);
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(CommandCore, timeoutOfZero_isAProgrammingError)
{
    onScriptThread([this] { m_probe->startTimeout(0); });
    EXPECT_EQ(traceController().takeAssertionsOf("ICmd"), 1U);
}

}  // namespace
}  // namespace cmdtest
