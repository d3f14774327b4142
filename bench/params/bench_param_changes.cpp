// Parameter change requests per second: the request travels to the owning published set on its thread, whose broadcast reaches a listener on a third thread.
#include "StorageDoubles.h"
#include "support/BenchFramework.h"
#include "support/CLatencyLog.h"
#include "support/CQuietSystemMGR.h"
#include "support/CThreadRunner.h"

#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CRwParamSet.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kQueueSize = 4096;
// Requests in flight at most, so neither queue overflows.
constexpr std::uint64_t kWindow = 512;
constexpr std::uint64_t kBatch = 5000;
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
        if (value < kMaxSamples && m_log.hasRoom()) {
            const auto elapsed = Clock::now() - g_sendTimes[value];
            m_log.addLatency(
                static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()));
        }
        m_log.countHandled();
    }

    benchsupport::CLatencyLog& getLog() { return m_log; }

private:
    benchsupport::CLatencyLog m_log;
};

// The framework on the real clock, the owner's and the listener's threads, delivery on.
class CBenchSystem {
public:
    CBenchSystem()
    {
        benchsupport::startFramework();
        m_ownerThread = std::make_unique<OMThread>("BenchOwner", 0, 0, kQueueSize);
        m_listenerThread = std::make_unique<OMThread>("BenchListener", 0, 0, kQueueSize);
        m_ownerRunner = std::make_unique<testsupport::CThreadRunner>(m_ownerThread.get());
        m_listenerRunner = std::make_unique<testsupport::CThreadRunner>(m_listenerThread.get());
        MSGI::startMessageDelivery();
        // The set is not stored: loading finds nothing and the set keeps the
        // parameter inserted before.
        paramstest::CMemoryPersistence::install();
        m_ownerRunner->runAndWait([this] {
            m_published = std::make_unique<PARI::CPublicParamSetPacker>("BENCH");
            m_published->getPacker().getSet().insertParameter(PARI::CParameterRef(new PARI::CParameter(
                kParameterId, new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(std::int32_t{0}),
                new PARI::CVariant(std::numeric_limits<std::int32_t>::max()))));
            m_published->loadAndPublish();
        });
        m_listenerRunner->runAndWait([this] { m_listener = std::make_unique<CListener>(); });
    }

    CListener& getListener() { return *m_listener; }

private:
    OSSLinux::COSServiceMGR m_services;
    // Installing the persistence manager registers it with the system
    // manager; the benchmark runs no system.
    testsupport::CQuietSystemMGR m_system;
    std::unique_ptr<OMThread> m_ownerThread;
    std::unique_ptr<OMThread> m_listenerThread;
    std::unique_ptr<testsupport::CThreadRunner> m_ownerRunner;
    std::unique_ptr<testsupport::CThreadRunner> m_listenerRunner;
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
void requestBatch(PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender& sender, benchsupport::CLatencyLog& log,
                  std::uint64_t count)
{
    benchsupport::sendWindowed(log, count, kWindow, [&] {
        // Each value differs from the last, so every request changes the parameter.
        const std::uint64_t value = g_nextValue++ % kMaxSamples;
        g_sendTimes[value] = Clock::now();
        sender.sendMsgPARChangeParameter(static_cast<std::int32_t>(kParameterId), static_cast<std::int32_t>(value));
    });
}

void BM_ChangeRequestToListener(benchmark::State& state)
{
    benchsupport::CLatencyLog& log = getSystem().getListener().getLog();
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender sender;
    benchsupport::measureBatches(state, log, kMaxSamples, kBatch, "requests_per_s",
                                 [&](std::uint64_t count) { requestBatch(sender, log, count); });
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBatch));
}
BENCHMARK(BM_ChangeRequestToListener)->Unit(benchmark::kMillisecond)->UseRealTime();

// One request at a time: the round trip through idle threads.
void BM_OneChangeRequestToListener(benchmark::State& state)
{
    benchsupport::CLatencyLog& log = getSystem().getListener().getLog();
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender sender;
    benchsupport::measureBatches(state, log, kMaxSamples, 1, "requests_per_s",
                                 [&](std::uint64_t count) { requestBatch(sender, log, count); });
}
BENCHMARK(BM_OneChangeRequestToListener)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
