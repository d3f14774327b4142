// The stitch processor around the recalculation: 1,000,000 records through a copying engine at scale 1.
//
// The processor reads every record, maps its kind, counts progress, checks
// memory every 1001 records and appends the output; with an engine that only
// copies, this is what a rescale costs beyond the engine's own work, which
// must dominate (the figure should stay well under 100 ms).
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "ESP/CEmbroideryStitchProcessor.h"
#include "MSB/CMsgBusMGR.h"
#include "MSBI/CEbyStitchData.h"
#include "MSBI/IMsgBusMGR.h"
#include "OSSLinux/COSServiceMGR.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

namespace {

constexpr std::size_t kRecords = 1000000;

void copyingEngine(float /*scaleX*/, float /*scaleY*/, float /*factorB*/, float /*parameterA*/,
                   IEspDataProvider* provider)
{
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t codes[IEspDataProvider::kCodes]{};
    while (provider->readStitch(dx, dy, codes)) {
        provider->writeStitch(&dx, &dy, codes);
    }
    const std::int32_t zero = 0;
    const std::int32_t end[IEspDataProvider::kCodes]{3, 0, 0, 0, 0};
    provider->writeStitch(&zero, &zero, end);
}

// The framework on the real clock with a message bus for the progress and result.
class CBenchSystem {
public:
    CBenchSystem()
    {
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("MSB", 0, 0, 1000);
        m_busManager.setThread(m_thread.get());
        MSBI::IMsgBusMGR::setInstance(&m_busManager);
        testsupport::CThreadRunner runner(m_thread.get());
        runner.runAndWait([this] {
            m_busManager.doCreateSubSystem();
            m_busManager.doInitialize(SYMI::CTokenRef());
        });
        m_input = new MSBI::CEbyStitchData();
        m_input->addRef();
        m_input->getRecords().reserve(kRecords);
        for (std::size_t i = 0; i < kRecords; ++i) {
            m_input->getRecords().push_back({static_cast<std::uint8_t>(i % 7), 3, static_cast<std::uint8_t>(i % 6)});
        }
    }

    MSBI::CEbyStitchData* getInput() { return m_input; }

private:
    OSSLinux::COSServiceMGR m_services;
    std::unique_ptr<OMThread> m_thread;
    MSB::CMsgBusMGR m_busManager;
    MSBI::CEbyStitchData* m_input{nullptr};
};

CBenchSystem& getSystem()
{
    static CBenchSystem system;
    return system;
}

void BM_RescaleWithCopyingEngine(benchmark::State& state)
{
    CBenchSystem& system = getSystem();
    for (auto _ : state) {
        auto* processor =
            new ESP::CEmbroideryStitchProcessor(1, system.getInput(), 1.0F, 1.0F, 1.0F, 0.0F, &copyingEngine);
        processor->addRef();
        processor->addRef();
        processor->start();
        while (processor->getState() != ESP::CEmbroideryStitchProcessor::kFinished) {
            std::this_thread::yield();
        }
        processor->release();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRecords));
}
BENCHMARK(BM_RescaleWithCopyingEngine)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
