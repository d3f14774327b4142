// The stitch recalculation over 100,000 stitches at scales 1.5 and 3 in one pass: the time of the pass and the
// time per stitch written (the recognised runs and boxes are rebuilt, so a larger scale writes more stitches).
//
// A design has up to 600,000 coordinates; at 1 µs a stitch a pass stays
// under a second behind the screens' progress bar. The engine allocates
// nothing, so the provider's buffers are made before the timing.
#include "ESPRecalc/IEspDataProvider.h"
#include "ESPRecalc/StitchRecalculation.h"

#include "RecalcBenchDesign.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kStitches = recalcbench::kStitches;
using recalcbench::SMove;

class CMemoryProvider : public IEspDataProvider {
public:
    explicit CMemoryProvider(const std::vector<SMove>& input) : m_input(input) { m_output.reserve(12 * kStitches); }

    void restart()
    {
        m_next = 0;
        m_output.clear();
    }

    bool readStitch(std::int32_t& dx, std::int32_t& dy, std::int32_t (&codes)[kCodes]) override
    {
        if (m_next >= m_input.size()) {
            return false;
        }
        dx = m_input[m_next].dx;
        dy = m_input[m_next].dy;
        for (std::int32_t& code : codes) {
            code = 0;
        }
        ++m_next;
        return true;
    }

    void writeStitch(const std::int32_t* dx, const std::int32_t* dy, const std::int32_t* /*codes*/) override
    {
        m_output.push_back({*dx, *dy});
    }

    std::size_t written() const { return m_output.size(); }

private:
    const std::vector<SMove>& m_input;
    std::vector<SMove> m_output;
    std::size_t m_next{0};
};

// The argument is the scale in tenths.
void BM_RecalculateOneHundredThousandStitches(benchmark::State& state)
{
    const float scale = static_cast<float>(state.range(0)) / 10.0F;
    const std::vector<SMove> design = recalcbench::makeDesign();
    CMemoryProvider provider(design);
    for (auto _ : state) {
        provider.restart();
        recalculateStitchData(scale, scale, 1.0F, 0.0F, &provider);
        benchmark::DoNotOptimize(provider.written());
    }
    state.counters["stitches_written"] = static_cast<double>(provider.written());
    // Seconds per stitch written: no larger at 3 than at 1.5.
    state.counters["time_per_written_stitch"] =
        benchmark::Counter(static_cast<double>(provider.written()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecalculateOneHundredThousandStitches)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
