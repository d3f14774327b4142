// The design model over large designs: appending points, normalising and marking thread cuts, cloning and deleting.
//
// Each point is a block of the paged pool, about 0.1 µs; at 100,000 points
// the figures should stay near 10 ms for appending and a clone (below 25 ms),
// below 20 ms for `normalise` and `markTrims` together and below 10 ms for
// deleting a clone. More means a walk per point somewhere. The figures for
// 600,000 points are printed beside them. The benchmark's own pool allows two
// designs of 600,000 points and plenty of memory, so that a clone of the
// largest design is not refused.
//
// The optimizer's run hands out every point once and processes a window of
// at most ten entries after each one; with every stitch shorter than its
// minimum (the worst case) its time grows with the points alone.
#include "UEPExp/CDesign.h"
#include "UEPExp/CDesignOptimizer.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStitchIterator.h"
#include "UEPExp/CStopLayer.h"
#include "OSSLinux/COSServiceMGR.h"

#include "BenchDesigns.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr std::int32_t kPointsPerLayer = 10'000;

void startSystem()
{
    benchdesigns::startSystem(2 * UEPExp::CStitchCoordPool::kLimit + 10'000);
}

UEPExp::CDesign* buildDesign(std::int32_t points)
{
    return benchdesigns::buildDesign(points, kPointsPerLayer);
}

void BM_AppendPoints(benchmark::State& state)
{
    startSystem();
    const auto points = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        UEPExp::CDesign* design = buildDesign(points);
        state.PauseTiming();
        delete design;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_AppendPoints)->Arg(100'000)->Arg(600'000)->Unit(benchmark::kMillisecond);

void BM_NormaliseAndMarkTrims(benchmark::State& state)
{
    startSystem();
    const auto points = static_cast<std::int32_t>(state.range(0));
    UEPExp::CDesign* design = buildDesign(points);
    UEPExp::CStitchIterator walk(design->getFirstStopLayer());
    for (auto _ : state) {
        walk.normalise(UEPExp::CDesign::kStepLimit, true);
        walk.markTrims(true);
        state.PauseTiming();
        walk.removeHiddenPoints();
        walk.markTrims(false);
        state.ResumeTiming();
    }
    delete design;
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_NormaliseAndMarkTrims)->Arg(100'000)->Arg(600'000)->Unit(benchmark::kMillisecond);

void BM_Clone(benchmark::State& state)
{
    startSystem();
    const auto points = static_cast<std::int32_t>(state.range(0));
    UEPExp::CDesign* design = buildDesign(points);
    for (auto _ : state) {
        UEPI::IDesign* copy = design->clone(true);
        state.PauseTiming();
        if (copy == nullptr) {
            state.SkipWithError("clone refused");
            break;
        }
        delete dynamic_cast<UEPExp::CDesign*>(copy);
        state.ResumeTiming();
    }
    delete design;
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_Clone)->Arg(100'000)->Arg(600'000)->Unit(benchmark::kMillisecond);

void BM_DeleteClone(benchmark::State& state)
{
    startSystem();
    const auto points = static_cast<std::int32_t>(state.range(0));
    UEPExp::CDesign* design = buildDesign(points);
    for (auto _ : state) {
        state.PauseTiming();
        UEPI::IDesign* copy = design->clone(true);
        state.ResumeTiming();
        delete dynamic_cast<UEPExp::CDesign*>(copy);
    }
    delete design;
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_DeleteClone)->Arg(100'000)->Arg(600'000)->Unit(benchmark::kMillisecond);

void BM_OptimizerRun(benchmark::State& state)
{
    startSystem();
    const auto points = static_cast<std::int32_t>(state.range(0));
    UEPExp::CDesign* design = buildDesign(points);
    for (auto _ : state) {
        // Minimum 1 mm: every 5-unit stitch is short and smoothed. Without
        // apply the design stays as it is for the next iteration.
        UEPExp::CDesignOptimizer optimizer(2, 1.0);
        UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = design->getStitchIterator();
        optimizer.start(stitches.get());
        float x = 0.0F;
        float y = 0.0F;
        std::int32_t code = 0;
        std::int32_t handedOut = 0;
        while (optimizer.nextAbsolute(x, y, code, false)) {
            ++handedOut;
        }
        benchmark::DoNotOptimize(handedOut);
    }
    delete design;
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_OptimizerRun)->Arg(100'000)->Arg(600'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
