// An ".exp" design file of 100,000 stitches loaded end to end into a combined design, and written back;
// files of the foreign formats of 100,000 stitches loaded the same way; ".exp" files of 100 to 100,000 stitches
// loaded beside a plain decoding of the same bytes.
//
// A tap in the file list waits for the load: it should stay below 50 ms (a
// user takes 100 ms as immediate; allocating the points costs about 10 ms),
// writing below 20 ms. The stream has 20 colour changes and a jump every 50
// stitches, as designs have. The foreign files have 20 colour changes too.
#include "ForeignFileWriters.h"

#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStopLayer.h"
#include "OSSLinux/COSServiceMGR.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// `stitches` in `colourChanges` + 1 colours, a jump every 50 stitches.
std::vector<std::uint8_t> makeStream(std::int32_t stitches = kStitches, std::int32_t colourChanges = 20)
{
    std::vector<std::uint8_t> bytes;
    for (std::int32_t i = 0; i < stitches; ++i) {
        if (i > 0 && colourChanges > 0 && stitches >= colourChanges && i % (stitches / colourChanges) == 0) {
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

// The plainest reader of the same stream: each record decoded into a point
// of a vector made for the whole file, the colour changes and jumps counted.
// It is the baseline of the sizes below.
std::size_t decodePlainly(const std::vector<std::uint8_t>& bytes, std::vector<std::int32_t>& points)
{
    points.clear();
    std::size_t changes = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        if (bytes[at] == 0x80) {
            if (bytes[at + 1] == 0x81) {
                break;
            }
            ++changes;
            at += 2;
            if (at + 1 >= bytes.size()) {
                break;
            }
        }
        x += static_cast<std::int8_t>(bytes[at]);
        y += static_cast<std::int8_t>(bytes[at + 1]);
        points.push_back(x);
        points.push_back(y);
    }
    return changes;
}

// Designs of 100 to 100,000 stitches, sizes a decade apart: the load into a
// combined design (`reader:0`) and the plain decoding (`reader:1`) of the same
// bytes, each as the time per stitch, for designs of 21 colours
// (`changes:20`) and of one (`changes:0`). A load with no fixed cost of its
// own keeps its ratio to the plain decoding at every size; what a small
// design of many colours pays beyond that is the cost of its colours.
enum EReader : std::int64_t { kCombinedDesign, kPlainDecoding };

void BM_LoadExpSizes(benchmark::State& state)
{
    startSystem();
    const auto stitches = static_cast<std::int32_t>(state.range(0));
    const std::vector<std::uint8_t> bytes = makeStream(stitches, static_cast<std::int32_t>(state.range(2)));
    std::vector<std::int32_t> points;
    points.reserve(bytes.size());
    // Small designs are loaded several at a time between two pauses: a pause
    // and its resumption cost about a microsecond, which would otherwise be
    // charged to each small file as a fixed cost of the load.
    const std::int32_t perPause = std::clamp(10'000 / stitches, 1, 16);
    std::vector<UEPExp::CCombinedDesign*> loaded;
    loaded.reserve(static_cast<std::size_t>(perPause));
    for (auto _ : state) {
        if (state.range(1) == kPlainDecoding) {
            for (std::int32_t i = 0; i < perPause; ++i) {
                benchmark::DoNotOptimize(decodePlainly(bytes, points));
                benchmark::DoNotOptimize(points.data());
            }
            continue;
        }
        for (std::int32_t i = 0; i < perPause; ++i) {
            auto* combined = new UEPExp::CCombinedDesign();
            combined->addRef();
            benchmark::DoNotOptimize(combined->loadDesignBytes(bytes.data(), bytes.size(), "Bench.exp", nullptr, 0));
            loaded.push_back(combined);
        }
        state.PauseTiming();
        for (UEPExp::CCombinedDesign* combined : loaded) {
            combined->release();
        }
        loaded.clear();
        state.ResumeTiming();
    }
    // Seconds per stitch, printed with its prefix ("n" for ns).
    state.counters["time_per_stitch"] =
        benchmark::Counter(static_cast<double>(stitches) * perPause,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadExpSizes)
    ->ArgNames({"stitches", "reader", "changes"})
    ->ArgsProduct({{100, 1000, 10000, 100000}, {kCombinedDesign, kPlainDecoding}, {20, 0}});

// The coordinates of a layer of `stitches` made and given back: one at a
// time, as `new` and `delete` take them (`batch:0`, each under the pool's
// lock), and through a reserve and a cleared layer (`batch:1`, the lock once
// a batch, as the readers and layers do).
void BM_CoordinateBlocks(benchmark::State& state)
{
    startSystem();
    const auto stitches = static_cast<std::int32_t>(state.range(0));
    const bool batched = state.range(1) != 0;
    UEPExp::CStopLayer layer;
    for (auto _ : state) {
        UEPExp::CStopLayer::CAppender appender(layer);
        if (batched) {
            UEPExp::CStitchCoordPool::CReserve reserve;
            for (std::int32_t i = 0; i < stitches; ++i) {
                appender.append(reserve.make(static_cast<float>(i), 0.0F, UEPExp::kKindStitch));
            }
        } else {
            for (std::int32_t i = 0; i < stitches; ++i) {
                appender.append(new UEPExp::CStitchCoord(static_cast<float>(i), 0.0F, UEPExp::kKindStitch));
            }
        }
        benchmark::DoNotOptimize(layer.getFirstPoint());
        if (batched) {
            layer.clear();
            continue;
        }
        UEPExp::CStitchCoord* point = layer.getFirstPoint();
        layer.setFirstPoint(nullptr);
        while (point != nullptr) {
            UEPExp::CStitchCoord* const next = point->getNext();
            delete point;
            point = next;
        }
    }
    state.counters["time_per_stitch"] = benchmark::Counter(
        static_cast<double>(stitches), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CoordinateBlocks)->ArgNames({"stitches", "batch"})->ArgsProduct({{100, 1000, 10000, 100000}, {0, 1}});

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
