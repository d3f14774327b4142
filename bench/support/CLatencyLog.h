// The messages a receiver on another thread has handled and their latencies, with the windowed sending and the measuring around them.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace benchsupport {

// The receiver's thread counts and records; the benchmark's thread reads the
// count while messages fly and the latencies only when all are handled.
class CLatencyLog {
public:
    // Forgets the latencies and makes room for `capacity` of them; latencies
    // beyond it are not kept.
    void restart(std::size_t capacity);

    bool hasRoom() const { return m_latencies.size() < m_latencies.capacity(); }
    // A latency in µs; only when there is room for it.
    void addLatency(std::int32_t latencyUs) { m_latencies.push_back(latencyUs); }
    // After each message, its latency recorded or not.
    void countHandled() { m_handled.fetch_add(1, std::memory_order_release); }

    std::uint64_t getHandled() const { return m_handled.load(std::memory_order_acquire); }
    // The latency below which `percent` of those kept lie (it reorders
    // them); 0 when none.
    std::int32_t takePercentile(double percent);

private:
    std::atomic<std::uint64_t> m_handled{0};
    std::vector<std::int32_t> m_latencies;
};

// Calls `send()` `count` times, keeping at most `window` messages unhandled
// so that no queue overflows, and returns when the last is handled.
template <typename Send>
void sendWindowed(const CLatencyLog& log, std::uint64_t count, std::uint64_t window, Send&& send)
{
    const std::uint64_t start = log.getHandled();
    for (std::uint64_t sent = 0; sent < count; ++sent) {
        while (start + sent - log.getHandled() >= window) {
            std::this_thread::yield();
        }
        send();
    }
    while (log.getHandled() - start < count) {
        std::this_thread::yield();
    }
}

// Waits `pause`, then calls `send()` once and returns when it is handled: a
// message that finds its receiver idle for that long. The wait is busy on the
// steady clock, as a sleep that short oversleeps by tens of µs.
template <typename Send> void sendAfterPause(const CLatencyLog& log, std::chrono::nanoseconds pause, Send&& send)
{
    const std::uint64_t start = log.getHandled();
    const auto end = std::chrono::steady_clock::now() + pause;
    while (std::chrono::steady_clock::now() < end) {
    }
    send();
    while (log.getHandled() == start) {
        std::this_thread::yield();
    }
}

// Runs `sendBatch(batch)` once per iteration and reports the messages per
// second as `rateName` and the latencies as "p50_us" and "p99_us".
template <typename SendBatch>
void measureBatches(benchmark::State& state, CLatencyLog& log, std::size_t capacity, std::uint64_t batch,
                    const char* rateName, SendBatch&& sendBatch)
{
    log.restart(capacity);
    for (auto _ : state) {
        sendBatch(batch);
    }
    state.counters[rateName] =
        benchmark::Counter(static_cast<double>(state.iterations() * batch), benchmark::Counter::kIsRate);
    state.counters["p50_us"] = log.takePercentile(50.0);
    state.counters["p99_us"] = log.takePercentile(99.0);
}

}  // namespace benchsupport
