// An ".exp" design file of 100,000 stitches loaded end to end into a combined design, and written back;
// files of the foreign formats of 100,000 stitches loaded the same way.
//
// A tap in the file list waits for the load: it should stay below 50 ms (a
// user takes 100 ms as immediate; allocating the points costs about 10 ms),
// writing below 20 ms. The stream has 20 colour changes and a jump every 50
// stitches, as designs have. The foreign files have 20 colour changes too.
#include "ForeignFileWriters.h"

#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CStitchCoordPool.h"
#include "OSSLinux/COSServiceMGR.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr std::int32_t kStitches = 100'000;

void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

class CBenchSystem {
public:
    CBenchSystem() : m_pool(UEPExp::CStitchCoordPool::kLimit)
    {
        m_pool.setMemoryQuery(&plentyOfMemory);
        UEPExp::CStitchCoordPool::setInstance(&m_pool);
    }

private:
    OSSLinux::COSServiceMGR m_services;
    UEPExp::CStitchCoordPool m_pool;
};

void startSystem()
{
    static CBenchSystem system;
}

std::vector<std::uint8_t> makeStream()
{
    std::vector<std::uint8_t> bytes;
    for (std::int32_t i = 0; i < kStitches; ++i) {
        if (i > 0 && i % (kStitches / 20) == 0) {
            bytes.insert(bytes.end(), {0x80, 0x01, 0x00, 0x00});
        } else if (i % 50 == 0) {
            bytes.insert(bytes.end(), {0x80, 0x02, 0x3C, 0x00});
        }
        // Back and forth in rows, so that the design stays small.
        const auto step = static_cast<std::uint8_t>((i / 200) % 2 == 0 ? 5 : 0xFB);
        bytes.insert(bytes.end(), {step, static_cast<std::uint8_t>(i % 200 == 0 ? 3 : 0)});
    }
    bytes.insert(bytes.end(), {0x80, 0x81});
    return bytes;
}

void BM_LoadExp100k(benchmark::State& state)
{
    startSystem();
    const std::vector<std::uint8_t> bytes = makeStream();
    for (auto _ : state) {
        auto* combined = new UEPExp::CCombinedDesign();
        combined->addRef();
        benchmark::DoNotOptimize(combined->loadDesignBytes(bytes.data(), bytes.size(), "Bench.exp", nullptr, 0));
        state.PauseTiming();
        combined->release();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadExp100k)->Unit(benchmark::kMillisecond);

void BM_WriteExp100k(benchmark::State& state)
{
    startSystem();
    const std::vector<std::uint8_t> bytes = makeStream();
    auto* combined = new UEPExp::CCombinedDesign();
    combined->addRef();
    combined->loadDesignBytes(bytes.data(), bytes.size(), "Bench.exp", nullptr, 0);
    std::vector<std::uint8_t> out;
    out.reserve(bytes.size() * 2);
    for (auto _ : state) {
        out.clear();
        benchmark::DoNotOptimize(combined->writeExpStream(out));
    }
    state.counters["bytes"] = static_cast<double>(out.size());
    combined->release();
}
BENCHMARK(BM_WriteExp100k)->Unit(benchmark::kMillisecond);

// 20 layers of `stitches` in all, in rows of 200, back and forth.
uep::FileDesign makeDesign(std::int32_t stitches)
{
    uep::FileDesign design(20);
    std::int32_t stitch = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (uep::SFileLayer& layer : design) {
        layer.thread = {5, 5, 0x102030};
        for (std::int32_t i = 0; i < stitches / 20; ++i, ++stitch) {
            x += (stitch / 200) % 2 == 0 ? 5 : -5;
            y += stitch % 200 == 0 ? 3 : 0;
            layer.steps.push_back({uep::EFileStep::kStitch, x, y});
        }
    }
    return design;
}

void BM_LoadForeign100k(benchmark::State& state, uep::FileBytes (*write)(const uep::FileDesign&), const char* fileName)
{
    startSystem();
    // A PCS file counts its records in 16 bits: it holds at most 65,535.
    const bool pcs = write == &uep::writePcsFile;
    const uep::FileBytes bytes = write(makeDesign(pcs ? 60'000 : kStitches));
    for (auto _ : state) {
        auto* combined = new UEPExp::CCombinedDesign();
        combined->addRef();
        if (combined->loadDesignBytes(bytes.data(), bytes.size(), fileName, nullptr, 0) == nullptr) {
            state.SkipWithError("not loaded");
        }
        state.PauseTiming();
        combined->release();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_LoadForeign100k, dst, &uep::writeDstFile, "Bench.dst")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadForeign100k, jef, &uep::writeJefFile, "Bench.jef")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadForeign100k, sew, &uep::writeSewFile, "Bench.sew")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadForeign100k, pec, &uep::writePecFile, "Bench.pec")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadForeign100k, pes, &uep::writePesFile, "Bench.pes")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadForeign100k, pcs, &uep::writePcsFile, "Bench.pcs")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadForeign100k, xxx, &uep::writeXxxFile, "Bench.xxx")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
