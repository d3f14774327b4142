// One sewing command made, cloned into a history and both released: the work per fetched command, with its median and 99th percentile in ns and the heap bytes taken after warm-up.
//
// While the machine sews, up to eight commands are fetched per main-shaft
// window and each is cloned into the back-stepping history; the commands come
// from their paged pool, so once its first page is made nothing further
// should come from the heap.
#include "USP/CCommand.h"

#include "OSSLinux/CMemoryAccount.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kSamples = 200000;
constexpr int kWarmUp = 1000;

void makeCloneRelease(double x)
{
    USP::RcCommandPtr command = USP::CCommand::create(
        USP::CCommand::eSew, x, 0.5, 1.25, USP::CCommand::kWideMinAbsoluteX, USP::CCommand::kWideMaxAbsoluteX, 0.0);
    USP::RcCommandPtr copy = command.clone();
    benchmark::DoNotOptimize(copy.get());
}

void BM_SewCommandCreateCloneRelease(benchmark::State& state)
{
    std::vector<std::int64_t> samples;
    samples.reserve(kSamples);
    for (int i = 0; i < kWarmUp; ++i) {
        makeCloneRelease(0.001 * i);
    }
    const std::size_t heapBefore = OSSLinux::CMemoryAccount::process().getTotal();
    double x = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        makeCloneRelease(x);
        const auto end = std::chrono::steady_clock::now();
        if (samples.size() < samples.capacity()) {
            samples.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
        }
        x = (x > 4.0) ? -4.0 : x + 0.013;
    }
    const std::size_t heapAfter = OSSLinux::CMemoryAccount::process().getTotal();
    std::sort(samples.begin(), samples.end());
    const auto percentile = [&samples](double percent) {
        if (samples.empty()) {
            return 0.0;
        }
        const auto index = static_cast<std::size_t>(percent / 100.0 * static_cast<double>(samples.size() - 1));
        return static_cast<double>(samples[index]);
    };
    state.counters["p50_ns"] = percentile(50.0);
    state.counters["p99_ns"] = percentile(99.0);
    state.counters["heap_growth_bytes"] = static_cast<double>(heapAfter > heapBefore ? heapAfter - heapBefore : 0);
}
BENCHMARK(BM_SewCommandCreateCloneRelease);

}  // namespace

BENCHMARK_MAIN();
