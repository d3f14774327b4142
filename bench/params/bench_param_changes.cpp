// Parameter change requests per second: the request travels to the owning published set on its thread, whose broadcast reaches a listener on a third thread.
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CRwParamSet.h"
#include "oxf/OMClock.h"
#include "oxf/OMEvent.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kQueueSize = 4096;
// Requests in flight at most, so neither queue overflows.
constexpr std::uint64_t kWindow = 512;
constexpr std::uint64_t kBatch = 5000;
constexpr OMEventId kRunId = 30002;
constexpr std::uint16_t kParameterId = 1;  // SEW_MAX_SPEED, a long
constexpr std::size_t kMaxSamples = 1 << 20;

using Clock = std::chrono::steady_clock;

// The send time of every request, indexed by the value it carries.
std::vector<Clock::time_point> g_sendTimes(kMaxSamples);

// Counts the broadcasts of the parameter and how long each took from its request.
class CListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CListener() { setListening(kParameterId, true); }

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const auto value = static_cast<std::size_t>(message.getParameter()->getValue()->getLong());
        if (value < kMaxSamples && m_latencies.size() < m_latencies.capacity()) {
            const auto elapsed = Clock::now() - g_sendTimes[value];
            m_latencies.push_back(
                static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()));
        }
        m_handled.fetch_add(1, std::memory_order_release);
    }

    std::uint64_t getHandled() const { return m_handled.load(std::memory_order_acquire); }
    std::vector<std::int32_t>& getLatencies() { return m_latencies; }

private:
    std::atomic<std::uint64_t> m_handled{0};
    std::vector<std::int32_t> m_latencies;
};

class CRunEvent : public OMEvent {
public:
    explicit CRunEvent(std::function<void()> work) : OMEvent(kRunId), m_work(std::move(work)) {}
    void run() const { m_work(); }

private:
    std::function<void()> m_work;
};

class CRunning : public OMState {
public:
    explicit CRunning(OMState& parent) : OMState(parent, "Running") {}
    bool handle(const OMEvent& event) override
    {
        if (event.getId() != kRunId) {
            return false;
        }
        static_cast<const CRunEvent&>(event).run();
        return true;
    }
};

// Runs work on a framework thread (receivers bind to the thread that makes them).
class CRunner : public OMReactive {
public:
    explicit CRunner(OMThread* thread) : OMReactive(thread), m_running(getRootState())
    {
        getRootState().setDefault(m_running);
        startBehavior();
    }
    void runAndWait(std::function<void()> work)
    {
        std::unique_ptr<OMOSEventFlag> done(OMOSFactory::instance()->createOMOSEventFlag());
        OMOSEventFlag* flag = done.get();
        gen(new CRunEvent([work = std::move(work), flag] {
            work();
            flag->signal();
        }));
        done->wait();
    }

private:
    CRunning m_running;
};

// The framework on the real clock, the owner's and the listener's threads, delivery on.
class CBenchSystem {
public:
    CBenchSystem()
    {
        OMClock::useReal();
        OXF::initialize(10, 100, true);
        OXF::start(true);
        m_ownerThread = std::make_unique<OMThread>("BenchOwner", 0, 0, kQueueSize);
        m_listenerThread = std::make_unique<OMThread>("BenchListener", 0, 0, kQueueSize);
        m_ownerRunner = std::make_unique<CRunner>(m_ownerThread.get());
        m_listenerRunner = std::make_unique<CRunner>(m_listenerThread.get());
        MSGI::startMessageDelivery();
        m_ownerRunner->runAndWait([this] {
            m_published = std::make_unique<PARI::CPublicParamSetPacker>("BENCH");
            m_published->getPacker().getSet().insertParameter(PARI::CParameterRef(
                new PARI::CParameter(kParameterId, new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(std::int32_t{0}),
                                     new PARI::CVariant(std::numeric_limits<std::int32_t>::max()))));
            m_published->loadAndPublish();
        });
        m_listenerRunner->runAndWait([this] { m_listener = std::make_unique<CListener>(); });
    }

    CListener& getListener() { return *m_listener; }

private:
    OSSLinux::COSServiceMGR m_services;
    std::unique_ptr<OMThread> m_ownerThread;
    std::unique_ptr<OMThread> m_listenerThread;
    std::unique_ptr<CRunner> m_ownerRunner;
    std::unique_ptr<CRunner> m_listenerRunner;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_published;
    std::unique_ptr<CListener> m_listener;
};

CBenchSystem& getSystem()
{
    static CBenchSystem system;
    return system;
}

std::uint64_t g_nextValue = 1;

// Sends `count` requests, at most `kWindow` unanswered, and waits for the last broadcast.
void requestBatch(PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender& sender, CListener& listener,
                  std::uint64_t count)
{
    const std::uint64_t start = listener.getHandled();
    for (std::uint64_t sent = 0; sent < count; ++sent) {
        while (start + sent - listener.getHandled() >= kWindow) {
            std::this_thread::yield();
        }
        // Each value differs from the last, so every request changes the parameter.
        const std::uint64_t value = g_nextValue++ % kMaxSamples;
        g_sendTimes[value] = Clock::now();
        sender.sendMsgPARChangeParameter(static_cast<std::int32_t>(kParameterId), static_cast<std::int32_t>(value));
    }
    while (listener.getHandled() - start < count) {
        std::this_thread::yield();
    }
}

std::int32_t median(std::vector<std::int32_t>& values)
{
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void BM_ChangeRequestToListener(benchmark::State& state)
{
    CListener& listener = getSystem().getListener();
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender sender;
    listener.getLatencies().clear();
    listener.getLatencies().reserve(kMaxSamples);
    for (auto _ : state) {
        requestBatch(sender, listener, kBatch);
    }
    const auto requests = static_cast<double>(state.iterations() * kBatch);
    state.SetItemsProcessed(static_cast<std::int64_t>(requests));
    state.counters["requests_per_s"] = benchmark::Counter(requests, benchmark::Counter::kIsRate);
    state.counters["median_latency_us"] = median(listener.getLatencies());
}
BENCHMARK(BM_ChangeRequestToListener)->Unit(benchmark::kMillisecond)->UseRealTime();

// One request at a time: the round trip through idle threads.
void BM_OneChangeRequestToListener(benchmark::State& state)
{
    CListener& listener = getSystem().getListener();
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender sender;
    listener.getLatencies().clear();
    listener.getLatencies().reserve(kMaxSamples);
    for (auto _ : state) {
        requestBatch(sender, listener, 1);
    }
    state.counters["requests_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["median_latency_us"] = median(listener.getLatencies());
}
BENCHMARK(BM_OneChangeRequestToListener)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
