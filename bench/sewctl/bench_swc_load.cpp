// Loading a combination of 10,000 actions by `CMsgSWCLoadNewCombination`: the message-bus client's load through the stitch manager, the processor's single mode and its reader, until the controller's stitch snapshot is built, in ms per load.
//
// A stitch selected on the screen must show at once: the processor's share
// stays below 100 ms, with the controller's below 150 ms.
#include "SWC/CSewingController.h"
#include "SWC/CSewingControllerMGR.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcMsgBusClient.h"
#include "SWC/ControllerParts.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "USP/CElementTreePacker.h"
#include "USP/CMsgUSPCombination.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUniversalSewingProcessorMGR.h"
#include "USP/CUsp2003Manager.h"
#include "USPI/IUniversalSewingProcessorMGR.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"

#include "support/BenchFramework.h"

#include "MSGI/CMsgRef.h"
#include "OSSLinux/COSServiceMGR.h"
#include "oxf/OXF.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/IStreamer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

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

// A stored combination in the XML file dialect, as a folder device reads it.
class CTextReader : public SDDI::CDeviceCatalogReader {
public:
    using SDDI::CDeviceCatalogReader::read;
    explicit CTextReader(const std::string& text) : m_text(text) {}
    bool read(SERI::IComplexType& object) override
    {
        SERI::CStringBufferReader reader(m_text.data(), static_cast<std::int32_t>(m_text.size()));
        SERI::CXMLENV2ObjStreamer in(reader);
        in.streamComplexType(object);
        return in.getState() == SERI::kStateGood;
    }

private:
    const std::string& m_text;
};

// The stored form of one pattern of 10,000 straight stitches, packed with
// the packer of a shared processor made for the purpose.
std::string storedCombination()
{
    USP::CUniversalSewingProcessorMGR shared;
    auto* processor = static_cast<USP::CUniversalSewingProcessor*>(shared.getUniversalSewingProcessor());
    USP::CElementFactory& elements = *processor->getRoot().getElementFactory();
    USP::CElementRef segment(elements.createSegment());
    for (std::int32_t index = 0; index < kActions; ++index) {
        segment->addChild(USP::CElementRef(new USP::CAction(elements, 0.0F, 2.5F, 0)));
    }
    USP::CElementRef pattern(elements.createPattern());
    pattern->addChild(segment);
    USP::CElementRef root(elements.createCombination());
    root->addChild(pattern);
    USP::CMsgUSPCombination message(static_cast<USP::CCombination*>(root.get()));
    if (message.getPacker() == nullptr) {
        return {};
    }
    std::string text = "<root>\r\n";
    {
        SERI::CStringBufferWriter writer(text);
        SERI::CObj2XMLENVStreamer out(writer);
        out.streamComplexType(*message.getPacker());
    }
    return text + "</root>\r\n";
}

// The processor, the stitch manager and the controller on the benchmark's thread.
struct SMachine {
    OSSLinux::COSServiceMGR services;
    USP::CUniversalSewingProcessor processor;
    CProcessorMGR processors{processor};
    CFactory factory{processors};
    SWC::CSewingControllerMGR manager;
    SWC::CStitchManager stitchManager{nullptr};
    std::unique_ptr<SWC::CSewingController> controller;
    std::string stored;

    SMachine()
    {
        processor.prepareLinks(false);
        stored = storedCombination();
        controller = std::make_unique<SWC::CSewingController>("SWC", &stitchManager, &manager, nullptr, &factory);
        stitchManager.setItsISewingController(controller.get());
        stitchManager.startBehavior();
        controller->initialize();
    }
    // The stitch manager runs on the framework's main thread: its queued
    // events (the tie-up release after a load) are taken before the next
    // load and before the controller goes.
    static void awaitStitchManager()
    {
        while (SWC::evSwcReleaseTieUpStitches::getUsedCount() != 0 || SWC::evSWCEnterEditing::getUsedCount() != 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~SMachine()
    {
        awaitStitchManager();
        controller->shutdown();
        controller.reset();
        processor.getRoot().getStitchManager().deselectCombination(true);
    }
};

void BM_LoadNewCombination(benchmark::State& state)
{
    SMachine machine;
    double totalMs = 0.0;
    std::int64_t loads = 0;
    std::int64_t failed = 0;
    for (auto _ : state) {
        auto* message = new SWCI::CMsgSWCLoadNewCombination();
        message->setReader(SDDI::CDeviceCatalogReaderRef(new CTextReader(machine.stored)));
        const MSGI::CMsgRef held(message);
        const auto start = std::chrono::steady_clock::now();
        machine.controller->getMsgBusClient()->onMsgSWCLoadNewCombination(*message);
        benchmark::DoNotOptimize(machine.controller->getStitchSnapshot(0));
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++loads;
        failed += machine.processor.isCombinationEmpty() ? 1 : 0;
        SMachine::awaitStitchManager();
    }
    state.counters["ms_per_load"] = loads == 0 ? 0.0 : totalMs / static_cast<double>(loads);
    state.counters["failed_loads"] = static_cast<double>(failed);
}
BENCHMARK(BM_LoadNewCombination)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchsupport::startFramework();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The tick timer stops before the program's static objects go.
    OXF::end();
    return 0;
}
