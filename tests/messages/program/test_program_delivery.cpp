// Message delivery and message timers in the whole program as the bootstrap wires it, on the manual clock.
#include "CBootstrap.h"

#include "MSGI/CMsgTimer.h"
#include "MSGI/CMsgValue.h"
#include "MSGI/CTimerCBMgr.h"
#include "MSGI/IMsgFactory.h"
#include "MSGI/MessageDelivery.h"
#include "SYMI/ISystemMGR.h"
#include "os/CSettingsStore.h"
#include "support/CInProcessProgram.h"
#include "support/CThreadRunner.h"
#include "oxf/OMClock.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The shut-down takes a little more than half a second on the clock.
constexpr int kShutDownTickLimit = 1000;

// Remembers the values it received.
class CValueListener : public MSGI::CMsgValue::CMsgValueReceiver {
public:
    void onMsgValue(const MSGI::CMsgValue& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_names.push_back(message.getValueName());
    }
    std::vector<std::string> getNames()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_names;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_names;
};

class CTimerUser : public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    void onTimer(const MSGI::CMsgTimer& /*message*/) override { m_fired.fetch_add(1); }
    int getFired() const { return m_fired.load(); }

private:
    std::atomic<int> m_fired{0};
};

// Holds the framework's main thread, and with it the system manager, until opened.
class CGate {
public:
    CGate() : m_open(OMOSFactory::instance()->createOMOSEventFlag()), m_worker(nullptr)
    {
        m_worker.post([this] {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_reached = true;
            }
            m_reachedChanged.notify_all();
            // A framework wait: the clock sees the main thread idle meanwhile.
            m_open->wait();
        });
    }
    // Real time: the program's thread gets there without the clock moving.
    bool waitUntilReached()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_reachedChanged.wait_for(lock, std::chrono::seconds(30), [this] { return m_reached; });
    }
    void open() { m_open->signal(); }

private:
    std::unique_ptr<OMOSEventFlag> m_open;
    std::mutex m_mutex;
    std::condition_variable m_reachedChanged;
    bool m_reached{false};
    testsupport::CThreadRunner m_worker;
};

// The end of `runSystem` on the program's thread. That thread is no
// framework thread, so the manual clock does not wait for it: after each tick
// it gets a moment of real time to get on.
class ProgramDelivery : public CInProcessProgramTest {
protected:
    static void runUntilIdle() { ASSERT_TRUE(OMClock::runUntilIdle()); }
};

TEST_F(ProgramDelivery, messagesSentEarlyArriveOnceTheSystemIsInitialised_andTimersCountOnTheProgramsTick)
{
    // The framework as the bootstrap makes it (its own call then changes nothing),
    // so that the gate and the receivers exist before the system starts.
    ASSERT_TRUE(OXF::initialize(CBootstrap::kTickMs, CBootstrap::kMaxTimers, true));
    // The framework asked the program's tick-timer factory for its tick.
    EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getTickMs(), CBootstrap::kTickMs);
    auto gate = std::make_unique<CGate>();
    CProgramEnd end;
    std::thread program([&end] {
        CBootstrap bootstrap;
        end.set(bootstrap.runSystem());
    });
    ASSERT_TRUE(gate->waitUntilReached());

    // The singletons are installed and the main thread is held: nothing is initialised yet.
    for (const char* name : {"CMsgValue", "CMsgSRCTestCommand", "CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed"}) {
        EXPECT_NE(MSGI::IMsgFactory::getCreator(name), nullptr) << name;
    }
    auto thread = std::make_unique<OMThread>("ProgramTest", 0, 0, 100);
    auto worker = std::make_unique<testsupport::CThreadRunner>(thread.get());
    std::unique_ptr<CValueListener> listener;
    std::unique_ptr<CTimerUser> timer;
    worker->post([&] {
        listener = std::make_unique<CValueListener>();
        timer = std::make_unique<CTimerUser>();
        timer->startTimerOnce(20);
    });
    runUntilIdle();
    MSGI::CMsgValue::CMsgValueSender sender;
    auto* early = new MSGI::CMsgValue();
    early->setValueName("early");
    bool delivered = false;
    sender.send(early, nullptr, &delivered);
    EXPECT_TRUE(delivered);
    OMClock::advance(50);
    EXPECT_FALSE(MSGI::isMessageDeliveryStarted());
    EXPECT_TRUE(listener->getNames().empty());
    EXPECT_EQ(timer->getFired(), 0);

    gate->open();
    // The bootstrap's own thread and a step that waits for the storage thread
    // can let the framework threads look idle for a moment while work is
    // handed over; the start-up still needs no framework time, so waiting
    // again (with a moment of real time for the non-framework threads) is enough.
    for (int attempt = 0; attempt < 200 && !MSGI::isMessageDeliveryStarted(); ++attempt) {
        runUntilIdle();
        if (!MSGI::isMessageDeliveryStarted()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Up to the start of the system no step waits for time.
    EXPECT_TRUE(MSGI::isMessageDeliveryStarted());
    EXPECT_EQ(listener->getNames(), std::vector<std::string>{"early"});
    OMClock::advance(10);
    EXPECT_EQ(timer->getFired(), 0);
    OMClock::advance(10);
    EXPECT_EQ(timer->getFired(), 1);

    worker->post([&] {
        listener.reset();
        timer.reset();
    });
    runUntilIdle();
    worker.reset();
    thread.reset();
    gate.reset();
    if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::findInstance()) {
        system->terminate();
    }
    for (int tick = 0; tick < kShutDownTickLimit && !end.waitBriefly(); ++tick) {
        OMClock::advance(CBootstrap::kTickMs);
    }
    if (!end.waitBriefly()) {
        // Waiting for the program thread would hang the test run.
        ADD_FAILURE() << "the program did not end after " << kShutDownTickLimit << " ticks";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    program.join();
    EXPECT_EQ(end.getExitCode(), 0);
}

}  // namespace
