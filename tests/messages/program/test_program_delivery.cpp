// Message delivery and message timers in the whole program as the bootstrap wires it, on the manual clock.
#include "CBootstrap.h"

#include "MSGI/CMsgTimer.h"
#include "MSGI/CMsgValue.h"
#include "MSGI/CTimerCBMgr.h"
#include "MSGI/IMsgFactory.h"
#include "MSGI/MessageDelivery.h"
#include "SYMI/ISystemMGR.h"
#include "os/CSettingsStore.h"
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

// A loopback port held by the test. The program's host link finds it taken
// and does not listen: its accept would block a framework thread outside the
// framework's waits, which the manual clock counts as busy for ever.
class CHeldPort {
public:
    CHeldPort() : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            m_port = ntohs(address.sin_port);
        }
    }
    ~CHeldPort()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    CHeldPort(const CHeldPort&) = delete;
    CHeldPort& operator=(const CHeldPort&) = delete;

    std::uint16_t getPort() const { return m_port; }

private:
    int m_fd{-1};
    std::uint16_t m_port{0};
};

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
class CProgramEnd {
public:
    void set(int exitCode)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_exitCode = exitCode;
            m_ended = true;
        }
        m_changed.notify_all();
    }
    bool waitBriefly()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(2), [this] { return m_ended; });
    }
    int getExitCode()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_exitCode;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ended{false};
    int m_exitCode{-1};
};

class ProgramDelivery : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_startDirectory = fs::current_path();
        char pattern[] = "/tmp/vxk-program-delivery-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_sandbox = pattern;
        fs::create_directories(m_sandbox / "config");
        fs::create_directories(m_sandbox / "data");
        fs::create_directories(m_sandbox / "share");
        ::setenv("XDG_CONFIG_HOME", (m_sandbox / "config").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (m_sandbox / "share").c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        os::CSettingsStore settings(os::CSettingsStore::defaultPath());
        ASSERT_NE(m_heldPort.getPort(), 0);
        settings.writeDword("Software\\Velmora\\Vxk\\UCSWin32", "Port", m_heldPort.getPort());
        // The program works in its data directory; there is none beside the
        // test, so it stays in the one it is started in.
        fs::current_path(m_sandbox / "data");
        OMClock::useManual();
    }

    void TearDown() override
    {
        OMClock::useReal();
        fs::current_path(m_startDirectory);
        std::error_code ignored;
        fs::remove_all(m_sandbox, ignored);
    }

    static void runUntilIdle() { ASSERT_TRUE(OMClock::runUntilIdle()); }

    fs::path m_startDirectory;
    fs::path m_sandbox;
    CHeldPort m_heldPort;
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
    runUntilIdle();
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
