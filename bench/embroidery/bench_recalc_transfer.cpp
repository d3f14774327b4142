// The design's side of a recalculation: packing 100,000 stitches into the request's block and storing a result
// of 150,000 records back into the design (a design scaled 1.5 comes back about half as large again).
//
// Both together should stay under 30 ms, beside the engine's own pass
// (bench_recalculate, under 100 ms at 1.5 on the optimised build). Each
// packed stitch is one step of the stitch walk and one record; each stored
// record one point from the paged pool (about 0.1 µs).
#include "MSBI/CEbyStitchData.h"
#include "OSSLinux/COSServiceMGR.h"
#include "UEPExp/CDesign.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CUepRecalculateStitchData.h"
#include "UEPI/CIteratorAccess.h"
#include "UEPI/IStitchIterator.h"

#include "BenchDesigns.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr std::int32_t kStitches = 100'000;
constexpr std::size_t kResultRecords = 150'000;
constexpr std::int32_t kPointsPerLayer = 10'000;

void startSystem()
{
    benchdesigns::startSystem(UEPExp::CStitchCoordPool::kLimit + 10'000);
}

UEPExp::CDesign* buildDesign(std::int32_t points)
{
    return benchdesigns::buildDesign(points, kPointsPerLayer);
}

void BM_PackOneHundredThousandStitches(benchmark::State& state)
{
    startSystem();
    UEPExp::CDesign* design = buildDesign(kStitches);
    std::size_t packed = 0;
    for (auto _ : state) {
        UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = design->getStitchIterator();
        MSBI::CEbyStitchData* data = UEPExp::CUepRecalculateStitchData::packStitches(*stitches.get());
        packed = data->getRecords().size();
        benchmark::DoNotOptimize(packed);
        data->release();
    }
    state.counters["records"] = static_cast<double>(packed);
    delete design;
}
BENCHMARK(BM_PackOneHundredThousandStitches)->Unit(benchmark::kMillisecond);

// A result of stitches 4 units apart, with a jump every 60 records.
void BM_StoreOneHundredFiftyThousandRecords(benchmark::State& state)
{
    startSystem();
    UEPExp::CDesign* design = buildDesign(kStitches);
    auto* result = new MSBI::CEbyStitchData(kResultRecords);
    result->addRef();
    for (std::size_t i = 0; i < kResultRecords; ++i) {
        const bool jump = i % 60 == 0;
        result->getRecords()[i] = {static_cast<std::uint8_t>(jump ? 40 : 4), static_cast<std::uint8_t>(i % 3),
                                   static_cast<std::uint8_t>(jump ? 1 : 0)};
    }
    bool stored = false;
    for (auto _ : state) {
        stored = design->storeCalculatedStitches(*result);
        benchmark::DoNotOptimize(stored);
    }
    state.counters["stored"] = stored ? 1.0 : 0.0;
    state.counters["points"] = static_cast<double>(design->getCoordinateCount());
    result->release();
    delete design;
}
BENCHMARK(BM_StoreOneHundredFiftyThousandRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
