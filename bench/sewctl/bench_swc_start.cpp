// The sewing controller's start with a combination of 10,000 actions: the start vote (the controller's preparation of the stitch supply and the stitch manager's confirmation) and entering sewing mode (the regular mode started, registered and given its conditions), in ms per call.
//
// The vote delays the first stitch: it should stay below 20 ms. A mode change
// visits every subsystem in turn: entering sewing mode should stay below 50 ms.
#include "SWC/CSewingController.h"
#include "SWC/CSewingControllerMGR.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcMode.h"
#include "SWC/ControllerParts.h"
#include "USP/CProcessor.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003Manager.h"
#include "USPI/IUniversalSewingProcessorMGR.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"

#include "support/BenchFramework.h"

#include "OSSLinux/COSServiceMGR.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

namespace {

constexpr std::int32_t kActions = 10000;

class CProcessorMGR : public USPI::IUniversalSewingProcessorMGR {
public:
    explicit CProcessorMGR(USPI::IUniversalSewingProcessor& processor) : m_processor(processor) {}
    USPI::IUniversalSewingProcessor* getUniversalSewingProcessor() override { return &m_processor; }
    USPI::IUniversalSewingProcessor* createUniversalSewingProcessor() override { return nullptr; }

private:
    USPI::IUniversalSewingProcessor& m_processor;
};

class CFactory : public SWC::CSwcPartFactory {
public:
    explicit CFactory(USPI::IUniversalSewingProcessorMGR& processors) : m_processors(processors) {}
    USPI::IUniversalSewingProcessorMGR* getProcessorManager() override { return &m_processors; }

private:
    USPI::IUniversalSewingProcessorMGR& m_processors;
};

// The processor with one pattern of 10,000 straight stitches, the stitch
// manager and the controller on the benchmark's thread.
struct SMachine {
    OSSLinux::COSServiceMGR services;
    USP::CUniversalSewingProcessor processor;
    CProcessorMGR processors{processor};
    CFactory factory{processors};
    SWC::CSewingControllerMGR manager;
    SWC::CStitchManager stitchManager{nullptr};
    std::unique_ptr<SWC::CSewingController> controller;

    SMachine()
    {
        USP::CElementFactory& elements = *processor.getRoot().getElementFactory();
        USP::CElementRef segment(elements.createSegment());
        for (std::int32_t index = 0; index < kActions; ++index) {
            segment->addChild(USP::CElementRef(new USP::CAction(elements, 0.0F, 2.5F, 0)));
        }
        USP::CElementRef pattern(elements.createPattern());
        pattern->addChild(segment);
        USP::CElementRef root(elements.createCombination());
        root->addChild(pattern);
        processor.prepareLinks(false);
        USP::CProcessor::setGlobalSwitch(true);
        processor.getRoot().getStitchManager().selectCombination(root, false);
        USP::CProcessor::setGlobalSwitch(false);
        controller = std::make_unique<SWC::CSewingController>("SWC", &stitchManager, &manager, nullptr, &factory);
        stitchManager.setItsISewingController(controller.get());
        stitchManager.startBehavior();
    }
    ~SMachine()
    {
        controller->shutdown();
        controller.reset();
        processor.getRoot().getStitchManager().deselectCombination(true);
    }
};

void report(benchmark::State& state, double totalMs, std::int64_t calls)
{
    state.counters["ms_per_call"] = calls == 0 ? 0.0 : totalMs / static_cast<double>(calls);
}

void BM_StartVote(benchmark::State& state)
{
    SMachine machine;
    double totalMs = 0.0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        machine.controller->notifyImmediatelyBeforeStart(0);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++calls;
    }
    report(state, totalMs, calls);
}
BENCHMARK(BM_StartVote)->Unit(benchmark::kMillisecond);

void BM_EnterSewingMode(benchmark::State& state)
{
    SMachine machine;
    SWC::CSwcModeRegularSewing mode(machine.controller.get(), &machine.stitchManager);
    double totalMs = 0.0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        mode.doStartMode();
        mode.doRegisterMainDrive();
        mode.doSetConditions();
        machine.controller->prepareWorkerForMode();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++calls;
        mode.doUnregisterMainDrive();
        mode.doStopMode(10);
    }
    report(state, totalMs, calls);
}
BENCHMARK(BM_EnterSewingMode)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchsupport::startFramework();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
