// Typed messages from one producer thread to a receiver on one framework thread, beside a plain mutex-and-condition-variable queue of the same message size: messages per second, p50 and p99 latency.
//
// Three cases, each also run on the plain queue in the same program:
// - windowed (`BM_SendToReceiverThread`): messages back to back with up to
//   1024 in flight; the receiver never runs dry, so this is the throughput
//   of the send and delivery path.
// - ping (`BM_PingOneMessage`): one message at a time, the next sent as soon
//   as the last is handled. The receiver is still looking for its next event
//   (it has not gone to sleep yet), so this is the latency of a busy
//   receiver, not of an idle one.
// - ping after a pause (`BM_PingAfterPause`, the pause in µs as argument):
//   as the ping, with the sender waiting before each send. Once the pause is
//   longer than the receiver's look before it sleeps, every message wakes a
//   sleeping thread: the latency of an idle receiver, as most events of the
//   running program find theirs.
#include "support/BenchFramework.h"
#include "support/CLatencyLog.h"
#include "support/CThreadRunner.h"

#include "MSGI/MessageClass.h"
#include "MSGI/MessageDelivery.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "OSSLinux/COSServiceMGR.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr std::size_t kQueueSize = 4096;
// Messages in flight at most, so the receiver's queue never overflows.
constexpr std::uint64_t kWindow = 1024;
constexpr std::uint64_t kBatch = 10000;
constexpr std::size_t kMaxSamples = 1000000;

}  // namespace

// A value message as a component would define it (a name and a double, the
// size of the generic value message), its pool sized for the messages the
// benchmark keeps in flight, as every message class's pool is sized for its
// traffic: a class whose pool runs dry is a fault the program reports.
class CMsgBenchValue : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgBenchValueSender : public MSGI::IMsgSender {
    public:
        CMsgBenchValueSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgBenchValue(const std::string& name, double value)
        {
            auto* message = new CMsgBenchValue();
            message->m_name = name;
            message->m_value = value;
            return send(message);
        }
    };

    class CMsgBenchValueReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgBenchValueReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgBenchValue(const CMsgBenchValue& message) = 0;
    };

    void describe(SERI::ISerContext& context) override
    {
        context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Name", m_name));
        context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("Value", m_value));
    }
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgBenchValueReceiver&>(receiver).onMsgBenchValue(*this);
    }

private:
    std::string m_name;
    double m_value{0.0};
};

// The window's messages, and as many again for those the receiver has
// counted but not yet given back.
MSGI_DEFINE_MESSAGE_CLASS(CMsgBenchValue, "CMsgBenchValue", 2 * kWindow + 64);

namespace {

// Records the age of every message it takes (send to handling, in µs).
class CLatencyReceiver : public CMsgBenchValue::CMsgBenchValueReceiver {
public:
    void onMsgBenchValue(const CMsgBenchValue& message) override
    {
        if (m_log.hasRoom()) {
            m_log.addLatency(message.getAge());
        }
        m_log.countHandled();
    }

    benchsupport::CLatencyLog& getLog() { return m_log; }

private:
    benchsupport::CLatencyLog m_log;
};

// The framework on the real clock, one receiver thread, delivery on.
class CBenchSystem {
public:
    CBenchSystem()
    {
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("BenchRx", 0, 0, kQueueSize);
        // The receiver binds to the thread that makes it.
        testsupport::CThreadRunner runner(m_thread.get());
        runner.runAndWait([this] { m_receiver = std::make_unique<CLatencyReceiver>(); });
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
void sendBatch(CMsgBenchValue::CMsgBenchValueSender& sender, benchsupport::CLatencyLog& log, std::uint64_t count)
{
    std::uint64_t sent = 0;
    benchsupport::sendWindowed(log, count, kWindow,
                               [&] { sender.sendMsgBenchValue("n", static_cast<double>(sent++)); });
}

void BM_SendToReceiverThread(benchmark::State& state)
{
    benchsupport::CLatencyLog& log = getSystem().getReceiver().getLog();
    CMsgBenchValue::CMsgBenchValueSender sender;
    benchsupport::measureBatches(state, log, kMaxSamples, kBatch, "msgs_per_s",
                                 [&](std::uint64_t count) { sendBatch(sender, log, count); });
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBatch));
}
BENCHMARK(BM_SendToReceiverThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// One message at a time, back to back: the latency of a busy receiver thread.
void BM_PingOneMessage(benchmark::State& state)
{
    benchsupport::CLatencyLog& log = getSystem().getReceiver().getLog();
    CMsgBenchValue::CMsgBenchValueSender sender;
    benchsupport::measureBatches(state, log, kMaxSamples, 1, "msgs_per_s",
                                 [&](std::uint64_t count) { sendBatch(sender, log, count); });
}
BENCHMARK(BM_PingOneMessage)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One message after a pause of `state.range(0)` µs: the latency of a
// receiver thread that has had time to go to sleep.
void BM_PingAfterPause(benchmark::State& state)
{
    benchsupport::CLatencyLog& log = getSystem().getReceiver().getLog();
    CMsgBenchValue::CMsgBenchValueSender sender;
    const std::chrono::microseconds pause(state.range(0));
    double value = 0.0;
    benchsupport::measureBatches(state, log, kMaxSamples, 1, "msgs_per_s", [&](std::uint64_t) {
        benchsupport::sendAfterPause(log, pause, [&] { sender.sendMsgBenchValue("n", value++); });
    });
}
BENCHMARK(BM_PingAfterPause)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The baseline: a plain queue of message-sized values between two threads,
// guarded by one mutex, the consumer waiting on a condition variable.
class CPlainQueue {
public:
    struct SItem {
        std::chrono::steady_clock::time_point sent;
        char body[sizeof(CMsgBenchValue) - sizeof(std::chrono::steady_clock::time_point)];
    };

    CPlainQueue()
    {
        m_consumer = std::thread([this] { consume(); });
    }

    ~CPlainQueue()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_ready.notify_one();
        m_consumer.join();
    }

    CPlainQueue(const CPlainQueue&) = delete;
    CPlainQueue& operator=(const CPlainQueue&) = delete;

    void push(double value)
    {
        SItem item{};
        item.sent = std::chrono::steady_clock::now();
        std::memcpy(item.body, &value, sizeof value);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_items.push_back(item);
        }
        m_ready.notify_one();
    }

    benchsupport::CLatencyLog& getLog() { return m_log; }

private:
    void consume()
    {
        for (;;) {
            SItem item{};
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_ready.wait(lock, [this] { return m_stopping || !m_items.empty(); });
                if (m_items.empty()) {
                    return;
                }
                item = m_items.front();
                m_items.pop_front();
            }
            if (m_log.hasRoom()) {
                const auto age = std::chrono::steady_clock::now() - item.sent;
                m_log.addLatency(
                    static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::microseconds>(age).count()));
            }
            m_log.countHandled();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<SItem> m_items;
    bool m_stopping{false};
    benchsupport::CLatencyLog m_log;
    std::thread m_consumer;
};

CPlainQueue& getPlainQueue()
{
    static CPlainQueue queue;
    return queue;
}

void sendPlainBatch(CPlainQueue& queue, std::uint64_t count)
{
    std::uint64_t sent = 0;
    benchsupport::sendWindowed(queue.getLog(), count, kWindow, [&] { queue.push(static_cast<double>(sent++)); });
}

void BM_Baseline_PlainQueueWindowed(benchmark::State& state)
{
    CPlainQueue& queue = getPlainQueue();
    benchsupport::measureBatches(state, queue.getLog(), kMaxSamples, kBatch, "msgs_per_s",
                                 [&](std::uint64_t count) { sendPlainBatch(queue, count); });
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBatch));
}
BENCHMARK(BM_Baseline_PlainQueueWindowed)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Baseline_PlainQueuePing(benchmark::State& state)
{
    CPlainQueue& queue = getPlainQueue();
    benchsupport::measureBatches(state, queue.getLog(), kMaxSamples, 1, "msgs_per_s",
                                 [&](std::uint64_t count) { sendPlainBatch(queue, count); });
}
BENCHMARK(BM_Baseline_PlainQueuePing)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Baseline_PlainQueuePingAfterPause(benchmark::State& state)
{
    CPlainQueue& queue = getPlainQueue();
    const std::chrono::microseconds pause(state.range(0));
    double value = 0.0;
    benchsupport::measureBatches(state, queue.getLog(), kMaxSamples, 1, "msgs_per_s", [&](std::uint64_t) {
        benchsupport::sendAfterPause(queue.getLog(), pause, [&] { queue.push(value++); });
    });
}
BENCHMARK(BM_Baseline_PlainQueuePingAfterPause)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
