// The command base: reports on the callback's thread after the step, time-outs, cancel and misuse.
#include "CommandsFixture.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/ICmd.h"
#include "CMDI/ICmdCB.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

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

TEST_F(CommandCore, timeoutOfZero_isAProgrammingError)
{
    onScriptThread([this] { m_probe->startTimeout(0); });
    EXPECT_EQ(traceController().takeAssertionsOf("ICmd"), 1U);
}

}  // namespace
}  // namespace cmdtest
