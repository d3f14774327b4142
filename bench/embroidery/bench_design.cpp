// The module design data on a 100,000-stitch design: the layer-time estimate as a design arrives, and the queue's
// advance by one stitch, generic and of the Corvel generation with its shipped configuration.
//
// Both run on the embroidery thread. The estimate runs once per design (budget
// 50 ms); the advance once per stitch, which lasts 60 ms at 1000 rpm and
// shares the thread with about ten script commands (budget 20 µs; the Corvel
// generation times each stitch's move and speed as it joins: budget 200 µs).
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"
#include "support/FileBytes.h"

#include "EMMCmd/CDesignTimes.h"
#include "EMMCmd/CEbyDesign.h"
#include "EBYI/CEBYStitches.h"
#include "EBYI/CMsgEBYStitchData.h"
#include "MSGI/CMsgRef.h"
#include "EMMCmdCorvel/CEbyDesignCorvel.h"
#include "OSSLinux/COSServiceMGR.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kStitches = 100000;
constexpr std::size_t kLayers = 20;

// The generation's timing as fixed values: 60 ms a stitch, factors 1.5 and
// 1.2 (draft), colour change 10 s.
class CBenchDesign : public EMMCmd::CEbyDesign {
public:
    double getStitchingTimeFactor() override { return 1.5; }
    std::int32_t getGenerationValue() override { return 0; }
    double getStitchTime(std::int32_t dx, std::int32_t dy) override { return 60.0 + (dx + dy) % 7; }
    double getColourChangeTime() override { return 10.0; }
};

// Satin columns and running lines in turn, 20 colour layers, jumps and trims
// between blocks, the end of the design last.
EBYI::CEBYStitches* makeDesign()
{
    using CStitches = EBYI::CEBYStitches;
    auto* stitches = new CStitches();
    stitches->reserve(kStitches);
    const std::size_t perLayer = kStitches / kLayers;
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (std::size_t layer = 0; layer < kLayers; ++layer) {
        CStitches::CLayer description;
        description.setStitchIdxFirst(static_cast<std::int32_t>(stitches->getStitchCount()));
        for (std::size_t i = 0; i + 1 < perLayer; ++i) {
            std::uint8_t kind = CStitches::kStitch;
            if (i % 200 == 198) {
                kind = CStitches::kTrim;
            } else if (i % 200 == 199) {
                kind = CStitches::kJump;
                x = (x + 150) % 1000;
            } else if ((i / 40) % 2 == 0) {
                x += (i % 2 == 0) ? 30 : -30;
                y = (y + 4) % 1000;
            } else {
                x = (x + 20) % 1000;
            }
            stitches->addStitch(CStitches::CStitch(x, y, kind, static_cast<std::int32_t>(layer)));
        }
        const bool last = layer + 1 == kLayers;
        stitches->addStitch(CStitches::CStitch(x, y, last ? CStitches::kEndOfDesign : CStitches::kEndOfLayer,
                                               static_cast<std::int32_t>(layer)));
        description.setStitchIdxLast(static_cast<std::int32_t>(stitches->getStitchCount()) - 1);
        description.setMode(layer % 5 == 4 ? 5 : 0);
        stitches->addLayer(description);
    }
    return stitches;
}

class CBenchSystem {
public:
    CBenchSystem()
    {
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("BenchEBY", 0, 0, 64);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        m_runner->runAndWait([this] {
            m_design = std::make_unique<CBenchDesign>();
            EBYI::CMsgEBYStitchData message;
            message.setStitchData(makeDesign());
            m_design->onMsgEBYStitchData(message);
        });
    }

    template <typename Work> void run(Work&& work) { m_runner->runAndWait(work); }
    CBenchDesign& getDesign() { return *m_design; }
    // The Corvel design data on the same design, configured as shipped.
    EMMCmdCorvel::CEbyDesignCorvel& getCorvel()
    {
        if (!m_corvel) {
            m_runner->runAndWait([this] {
                m_corvel = std::make_unique<EMMCmdCorvel::CEbyDesignCorvel>(m_thread.get());
                const std::string text =
                    testsupport::readFile(std::string(VXK_SHIPPED_DATA) + "/config.zip/EMM_DriveSpeedConfig1.xml");
                SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
                SERI::CXMLENV2ObjStreamer streamer(reader);
                streamer.streamComplexType(*m_corvel);
                EBYI::CMsgEBYStitchData message;
                message.setStitchData(makeDesign());
                m_corvel->onMsgEBYStitchData(message);
            });
        }
        return *m_corvel;
    }

private:
    OSSLinux::COSServiceMGR m_services;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    std::unique_ptr<CBenchDesign> m_design;
    std::unique_ptr<EMMCmdCorvel::CEbyDesignCorvel> m_corvel;
};

CBenchSystem& getSystem()
{
    static CBenchSystem system;
    return system;
}

void BM_LayerTimeEstimate(benchmark::State& state)
{
    CBenchSystem& system = getSystem();
    EBYI::CEBYStitches& stitches = *system.getDesign().getStitchData();
    EMMCmd::CDesignTimes times(system.getDesign());
    system.run([&] {
        for (auto _ : state) {
            times.estimateLayerTimes(stitches);
            benchmark::DoNotOptimize(stitches.getLayer(0).getDesignTime());
        }
    });
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kStitches));
}
BENCHMARK(BM_LayerTimeEstimate)->Unit(benchmark::kMillisecond)->UseRealTime();

// One stitch done: the front leaves the queue and the next stitch joins it.
void BM_ProcessBufferPerStitch(benchmark::State& state)
{
    CBenchSystem& system = getSystem();
    CBenchDesign& design = system.getDesign();
    system.run([&] {
        design.emptyBuffer();
        design.loadBuffer();
        for (auto _ : state) {
            design.processBuffer();
            benchmark::DoNotOptimize(design.getFirstBufferItem());
        }
        design.emptyBuffer();
    });
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ProcessBufferPerStitch)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same advance of the Corvel design data: every joining stitch gets its
// move times, release and speed, and the queue's speeds are recomputed.
void BM_CorvelProcessBufferPerStitch(benchmark::State& state)
{
    CBenchSystem& system = getSystem();
    EMMCmdCorvel::CEbyDesignCorvel& design = system.getCorvel();
    system.run([&] {
        design.emptyBuffer();
        design.loadBuffer();
        for (auto _ : state) {
            design.processBuffer();
            benchmark::DoNotOptimize(design.getFirstBufferItem());
        }
        design.emptyBuffer();
    });
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_CorvelProcessBufferPerStitch)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
