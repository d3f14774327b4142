// The ".exp" export of a combination of 10,000 stitches: the walk and both generators' bytes, without storing; µs per export and the bytes of the monochrome design.
//
// An export runs at every exit from sewing mode, inside the mode change, so
// the bytes of both designs must be ready well within 5 ms.
#include "USP/CExpExport.h"
#include "USP/CSwcExpGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::int32_t kPatterns = 10;
constexpr std::int32_t kSegments = 4;
constexpr std::int32_t kStitches = 250;  // per segment: 10,000 in all

// Keeps the bytes in memory: storing is the device's time, not the export's.
class CUnstoredGenerator : public USP::CSwcExpGenerator {
public:
    bool storeDesign(const std::string& /*fileName*/) override { return true; }
};

USP::SExpDesign makeDesign()
{
    USP::SExpDesign design;
    for (std::int32_t p = 0; p < kPatterns; ++p) {
        USP::SExpPattern& pattern = design.patterns.emplace_back();
        for (std::int32_t s = 0; s < kSegments; ++s) {
            USP::SExpSegment& segment = pattern.segments.emplace_back();
            for (std::int32_t i = 0; i < kStitches; ++i) {
                // A zigzag of 3.5 mm at 0.45 mm feed with a long move now and then.
                const std::int32_t dx = (i % 2 == 0 ? 3500 : -3500) + (i % 50 == 0 ? 14000 : 0);
                segment.stitches.push_back(USP::SExpStitch{dx, 450 + (i % 7), false, false});
            }
        }
    }
    return design;
}

void exportCombination(benchmark::State& state)
{
    const USP::SExpDesign design = makeDesign();
    CUnstoredGenerator monochrome;
    CUnstoredGenerator multiColour;
    USP::SExpExportSettings settings;
    settings.mode = 3;
    settings.securing = true;
    for (auto _ : state) {
        USP::CExpExport(monochrome, multiColour).run(settings, design);
        benchmark::DoNotOptimize(monochrome.getBytes().data());
    }
    state.counters["bytes"] = static_cast<double>(monochrome.getBytes().size());
}
BENCHMARK(exportCombination)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
