// Stitch pictures: filling one with 10,000 stitches, and the copy of a picture of 50 patterns that goes out with every stitch snapshot.
//
// A picture is built for every new combination; a copy shares the patterns,
// so its cost must not grow with the number of stitches.
#include "SWCI/CSewCombinationStitches.h"

#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CReadParamSet.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::int32_t kStitches = 10000;
constexpr std::int32_t kPatterns = 50;
constexpr std::int32_t kSegmentsPerPattern = 4;

// Patterns of four segments sharing `stitches` between them.
SWCI::CSewCombinationStitchesRef fill(std::int32_t patterns, std::int32_t stitches)
{
    SWCI::CSewCombinationStitchesRef picture(new SWCI::CSewCombinationStitches);
    const PARI::CReadParamSet noParameters;
    const std::int32_t perSegment = stitches / (patterns * kSegmentsPerPattern);
    for (std::int32_t p = 0; p < patterns; ++p) {
        SWCI::CSewPatternStitches* pattern = picture->addPattern(p, 1, noParameters, "pattern");
        for (std::int32_t s = 0; s < kSegmentsPerPattern; ++s) {
            SWCI::CSewSegmentStitches* segment = pattern->addSegment(s, 1, "segment");
            for (std::int32_t i = 0; i < perSegment; ++i) {
                segment->addStitch(i % 2 == 0 ? 1500 : -1500, 300, 0, 0, 0, 1, 0, 0);
            }
        }
    }
    picture->setStartPosition(0, 0);
    return picture;
}

void BM_FillTenThousandStitches(benchmark::State& state)
{
    OSSLinux::COSServiceMGR services;
    for (auto _ : state) {
        SWCI::CSewCombinationStitchesRef picture = fill(1, kStitches);
        benchmark::DoNotOptimize(picture.get());
    }
}

void BM_CopyFiftyPatterns(benchmark::State& state)
{
    OSSLinux::COSServiceMGR services;
    const SWCI::CSewCombinationStitchesRef picture = fill(kPatterns, static_cast<std::int32_t>(state.range(0)));
    SWCI::CSewCombinationStitchesRef copy(new SWCI::CSewCombinationStitches);
    for (auto _ : state) {
        picture->copyTo(*copy);
        benchmark::DoNotOptimize(copy.get());
    }
}

BENCHMARK(BM_FillTenThousandStitches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFiftyPatterns)->ArgName("stitches")->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
