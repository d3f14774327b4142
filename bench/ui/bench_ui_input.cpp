// A machine key to the end of the UI action it is mapped to: the key message, the window thread's key-code handler, the machine-function delegator and the action, timed from the send until the action has run.
#include "support/BenchFramework.h"
#include "support/CLatencyLog.h"
#include "support/CThreadRunner.h"

#include "UICUtil/CUIVFMActionDelegator.h"

#include "KICI/CMsgKICKeyStateChanged.h"
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "UICI/IUIAction.h"
#include "VFM/CKeyCodeMap.h"
#include "VFM/CKeyCodeMapEntry.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr std::int32_t kFunction = 72;
constexpr std::uint16_t kKey = 741;
constexpr std::size_t kMaxSamples = 100'000;

// Counts its runs and records the time since the key was sent.
class CTimedAction : public UICI::IUIAction {
public:
    explicit CTimedAction(benchsupport::CLatencyLog& log) : m_log(log) { retain(); }
    void run(float /*context*/) override
    {
        const auto age = std::chrono::steady_clock::now() - sent;
        if (m_log.hasRoom()) {
            m_log.addLatency(
                static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::microseconds>(age).count()));
        }
        m_log.countHandled();
    }
    std::chrono::steady_clock::time_point sent{};

private:
    benchsupport::CLatencyLog& m_log;
};

// The framework on the real clock, the window thread with a delegator that
// maps the test key's function to the timed action.
class CBenchSystem {
public:
    CBenchSystem()
    {
        benchsupport::startFramework();
        VFM::CKeyCodeMap::Entries entries;
        entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(kFunction, std::vector<std::uint16_t>{kKey}, true, 0,
                                                                  std::vector<std::uint16_t>{}));
        VFM::CKeyCodeMap::createInstance(std::move(entries));
        m_thread = std::make_unique<OMThread>("WinThread", 0, 0, 256);
        m_action = new CTimedAction(m_log);
        testsupport::CThreadRunner runner(m_thread.get());
        runner.runAndWait([this] {
            m_delegator = std::make_unique<UICUtil::CUIVFMActionDelegator>();
            m_delegator->isReady();
            m_delegator->attachThread(m_thread.get());
            m_delegator->addMapping(kFunction, m_action);
        });
        MSGI::startMessageDelivery();
    }

    benchsupport::CLatencyLog& getLog() { return m_log; }
    CTimedAction& getAction() { return *m_action; }

private:
    OSSLinux::COSServiceMGR m_services;
    benchsupport::CLatencyLog m_log;
    std::unique_ptr<OMThread> m_thread;
    CTimedAction* m_action{nullptr};
    std::unique_ptr<UICUtil::CUIVFMActionDelegator> m_delegator;
};

CBenchSystem& getSystem()
{
    static CBenchSystem system;
    return system;
}

// One press at a time (each followed by its release), back to back (argument
// 0) or each after a pause of the argument's microseconds, in which the
// window thread goes to sleep: a sleeping thread must still wake at once for
// its key.
void BM_KeyToMappedAction(benchmark::State& state)
{
    CBenchSystem& system = getSystem();
    benchsupport::CLatencyLog& log = system.getLog();
    KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender keys;
    const std::chrono::microseconds pause(state.range(0));
    benchsupport::measureBatches(state, log, kMaxSamples, 1, "keys_per_s", [&](std::uint64_t) {
        benchsupport::sendAfterPause(log, pause, [&] {
            system.getAction().sent = std::chrono::steady_clock::now();
            keys.sendMsgKICKeyStateChanged(kKey, true);
        });
        keys.sendMsgKICKeyStateChanged(kKey, false);
    });
}
BENCHMARK(BM_KeyToMappedAction)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The machine's own floor for the keys above: a bare thread asleep on a
// condition variable, woken by the same sends after the same pauses. On a
// virtual machine a sleeping core can take a while to come back; what the
// framework adds is the difference.
class CBareWaiter {
public:
    explicit CBareWaiter(benchsupport::CLatencyLog& log) : m_log(log), m_thread([this] { run(); }) {}
    ~CBareWaiter()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    CBareWaiter(const CBareWaiter&) = delete;
    CBareWaiter& operator=(const CBareWaiter&) = delete;

    void send()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sent = std::chrono::steady_clock::now();
            m_pending = true;
        }
        m_wake.notify_one();
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_pending || m_stopping; });
            if (m_stopping) {
                return;
            }
            m_pending = false;
            const auto age = std::chrono::steady_clock::now() - m_sent;
            if (m_log.hasRoom()) {
                m_log.addLatency(
                    static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::microseconds>(age).count()));
            }
            m_log.countHandled();
        }
    }

    benchsupport::CLatencyLog& m_log;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::chrono::steady_clock::time_point m_sent{};
    bool m_pending{false};
    bool m_stopping{false};
    std::thread m_thread;
};

void BM_BareThreadWake(benchmark::State& state)
{
    benchsupport::CLatencyLog log;
    CBareWaiter waiter(log);
    const std::chrono::microseconds pause(state.range(0));
    benchsupport::measureBatches(state, log, kMaxSamples, 1, "wakes_per_s", [&](std::uint64_t) {
        benchsupport::sendAfterPause(log, pause, [&] { waiter.send(); });
    });
}
BENCHMARK(BM_BareThreadWake)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
