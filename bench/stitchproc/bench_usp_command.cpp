// One dual-layered command made and released: the time per command and the heap bytes taken over 1,000,000 of them after warm-up.
//
// The command supply makes up to eight of them per stitch for its look-ahead,
// in the main shaft's timing; they come from their paged pool, so after its
// first page nothing further should come from the heap.
#include "USP/CUspDualLayeredCommand.h"

#include "OSSLinux/CMemoryAccount.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kWarmUp = 1000;
constexpr int kCounted = 1000000;

void makeAndRelease(double x)
{
    USPI::RcUspDualLayeredCommandPtr command = USP::CUspDualLayeredCommand::create(10, x, 0.25, 1.5, 0.0, 0.0, false);
    benchmark::DoNotOptimize(command.get());
}

void BM_DualLayeredCommandCreateRelease(benchmark::State& state)
{
    for (int i = 0; i < kWarmUp; ++i) {
        makeAndRelease(0.001 * i);
    }
    double x = 0.0;
    for (auto _ : state) {
        makeAndRelease(x);
        x = (x > 4.0) ? -4.0 : x + 0.013;
    }
}
BENCHMARK(BM_DualLayeredCommandCreateRelease);

// Not timed: the account before and after a million commands.
void BM_DualLayeredCommandHeapGrowth(benchmark::State& state)
{
    for (int i = 0; i < kWarmUp; ++i) {
        makeAndRelease(0.001 * i);
    }
    std::size_t growth = 0;
    for (auto _ : state) {
        const std::size_t before = OSSLinux::CMemoryAccount::process().getTotal();
        for (int i = 0; i < kCounted; ++i) {
            makeAndRelease(0.001 * (i % 1000));
        }
        const std::size_t after = OSSLinux::CMemoryAccount::process().getTotal();
        growth += (after > before) ? after - before : 0;
    }
    state.counters["heap_growth_bytes"] = static_cast<double>(growth);
}
BENCHMARK(BM_DualLayeredCommandHeapGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
