// Typed messages from one producer thread to a receiver on one framework thread: messages per second and median latency.
#include "MSGI/CMsgValue.h"
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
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
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kQueueSize = 4096;
// Messages in flight at most, so the receiver's queue never overflows.
constexpr std::uint64_t kWindow = 1024;
constexpr std::uint64_t kBatch = 10000;
constexpr OMEventId kBuildId = 30001;

// Records the age of every message it takes (send to handling, in µs).
class CLatencyReceiver : public MSGI::CMsgValue::CMsgValueReceiver {
public:
    void onMsgValue(const MSGI::CMsgValue& message) override
    {
        if (m_ages.size() < m_ages.capacity()) {
            m_ages.push_back(message.getAge());
        }
        m_handled.fetch_add(1, std::memory_order_release);
    }

    std::uint64_t getHandled() const { return m_handled.load(std::memory_order_acquire); }
    std::vector<std::int32_t>& getAges() { return m_ages; }

private:
    std::atomic<std::uint64_t> m_handled{0};
    std::vector<std::int32_t> m_ages;
};

class CBuilding : public OMState {
public:
    CBuilding(OMState& parent, std::unique_ptr<CLatencyReceiver>& target, OMOSEventFlag& done)
        : OMState(parent, "Building"), m_target(target), m_done(done)
    {
    }
    bool handle(const OMEvent& event) override
    {
        if (event.getId() != kBuildId) {
            return false;
        }
        m_target = std::make_unique<CLatencyReceiver>();
        m_done.signal();
        return true;
    }

private:
    std::unique_ptr<CLatencyReceiver>& m_target;
    OMOSEventFlag& m_done;
};

// Builds the receiver on the framework thread it is bound to.
class CReceiverBuilder : public OMReactive {
public:
    CReceiverBuilder(OMThread* thread, std::unique_ptr<CLatencyReceiver>& target, OMOSEventFlag& done)
        : OMReactive(thread), m_building(getRootState(), target, done)
    {
        getRootState().setDefault(m_building);
        startBehavior();
    }

private:
    CBuilding m_building;
};

// The framework on the real clock, one receiver thread, delivery on.
class CBenchSystem {
public:
    CBenchSystem()
    {
        OMClock::useReal();
        OXF::initialize(10, 100, true);
        OXF::start(true);
        m_thread = std::make_unique<OMThread>("BenchRx", 0, 0, kQueueSize);
        std::unique_ptr<OMOSEventFlag> done(OMOSFactory::instance()->createOMOSEventFlag());
        CReceiverBuilder builder(m_thread.get(), m_receiver, *done);
        builder.gen(new OMEvent(kBuildId));
        done->wait();
        MSGI::startMessageDelivery();
    }

    CLatencyReceiver& getReceiver() { return *m_receiver; }

private:
    OSSLinux::COSServiceMGR m_services;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<CLatencyReceiver> m_receiver;
};

CBenchSystem& getSystem()
{
    static CBenchSystem system;
    return system;
}

// Sends `count` messages, keeping at most `kWindow` unhandled, and waits for the last.
void sendBatch(MSGI::CMsgValue::CMsgValueSender& sender, CLatencyReceiver& receiver, std::uint64_t count)
{
    const std::uint64_t start = receiver.getHandled();
    for (std::uint64_t sent = 0; sent < count; ++sent) {
        while (start + sent - receiver.getHandled() >= kWindow) {
            std::this_thread::yield();
        }
        sender.sendMsgValue("n", static_cast<double>(sent));
    }
    while (receiver.getHandled() - start < count) {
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

void BM_SendToReceiverThread(benchmark::State& state)
{
    CLatencyReceiver& receiver = getSystem().getReceiver();
    MSGI::CMsgValue::CMsgValueSender sender;
    receiver.getAges().clear();
    receiver.getAges().reserve(1000000);
    for (auto _ : state) {
        sendBatch(sender, receiver, kBatch);
    }
    const auto messages = static_cast<double>(state.iterations() * kBatch);
    state.SetItemsProcessed(static_cast<std::int64_t>(messages));
    state.counters["msgs_per_s"] = benchmark::Counter(messages, benchmark::Counter::kIsRate);
    state.counters["median_latency_us"] = median(receiver.getAges());
}
BENCHMARK(BM_SendToReceiverThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// One message at a time: the latency of an idle receiver thread.
void BM_PingOneMessage(benchmark::State& state)
{
    CLatencyReceiver& receiver = getSystem().getReceiver();
    MSGI::CMsgValue::CMsgValueSender sender;
    receiver.getAges().clear();
    receiver.getAges().reserve(1000000);
    for (auto _ : state) {
        sendBatch(sender, receiver, 1);
    }
    state.counters["msgs_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["median_latency_us"] = median(receiver.getAges());
}
BENCHMARK(BM_PingOneMessage)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
