// One stitch's parameter events through the operations registry and its out-operations into the controller's parameter queue, and the publication of a batch of what they queued.
//
// Both run on the controller's thread beside the command fetch after each
// window entry: at 1,000 stitches per minute 8 of the 144 positions of a
// turn last 3.3 ms, so a stitch's events stay far below that (aim: median
// under 10 us) and a batch under 1 ms.
#include "SWC/CSWCHelper.h"
#include "SWC/CSwcMsgParameterChangedQueue.h"
#include "SWC/CSwcOperations.h"
#include "SWC/SwcParamIds.h"
#include "USP/CUniversalSewingProcessor.h"

#include "support/BenchFramework.h"

#include "CSwcControllerStub.h"

#include "MSGI/CMsgTimer.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CVariant.h"
#include "oxf/OXF.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>

namespace {

using namespace SWC::Param;

constexpr std::int32_t kActions = 4;

PARI::CParameterRef indexParameter(std::int32_t id, std::int32_t value, std::int32_t max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(0), new PARI::CVariant(max)));
}

// The processor's state outputs of the element position, set per stitch.
class CPositionProcessor : public USP::CUniversalSewingProcessor {
public:
    PARI::CParameterRef getStateOutputParameter(std::int32_t paramId, std::int32_t /*pattern*/,
                                                std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        const auto found = outputs.find(paramId);
        return found == outputs.end() ? PARI::CParameterRef() : found->second;
    }
    PARI::CParameterRef getControlLinkParameter(std::int32_t /*paramId*/, std::int32_t /*pattern*/,
                                                std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        return {};
    }
    void getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        pattern = 0;
        segment = 0;
        action = 0;
    }

    std::map<std::int32_t, PARI::CParameterRef> outputs;
};

// A running machine whose parameters go into the real queue.
class CQueueController : public swctest::CSwcControllerStub {
public:
    explicit CQueueController(USPI::IUniversalSewingProcessor& processor) : m_processor(processor) {}
    void queueParameterChanged(const PARI::CParameterRef& parameter) override
    {
        queue.queueParameterChanged(parameter);
    }
    bool isMachineRunning() override { return true; }
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() override { return &m_processor; }

    SWC::CSwcMsgParameterChangedQueue queue{333};

private:
    USPI::IUniversalSewingProcessor& m_processor;
};

struct SRegistry {
    OSSLinux::COSServiceMGR services;
    CPositionProcessor processor;
    CQueueController controller{processor};
    SWC::CSwcOperations operations{&controller};
    std::array<PARI::CParameterRef, kActions> actions;
    std::array<PARI::CParameterRef, 2> segments;
    std::array<PARI::CParameterRef, 2> patterns;
    std::int64_t stitch{0};

    SRegistry()
    {
        SWC::CSWCHelper::setProcessor(&processor);
        for (std::int32_t index = 0; index < kActions; ++index) {
            actions[static_cast<std::size_t>(index)] = indexParameter(SEW_ELEMENT_ACTION_INDEX, index, kActions - 1);
        }
        for (std::int32_t index = 0; index < 2; ++index) {
            segments[static_cast<std::size_t>(index)] = indexParameter(SEW_ELEMENT_SEGMENT_INDEX, index, 1);
            patterns[static_cast<std::size_t>(index)] = indexParameter(SEW_ELEMENT_PATTERN_INDEX, index, 1);
        }
    }
    ~SRegistry() { SWC::CSWCHelper::setProcessor(nullptr); }

    // What the processor reports for one stitch: the action index, and
    // every tenth stitch a new segment and pattern.
    void sewStitch()
    {
        if (stitch % 10 == 0) {
            const auto other = static_cast<std::size_t>((stitch / 10) % 2);
            processor.outputs[SEW_ELEMENT_PATTERN_INDEX] = patterns[other];
            operations.onSOChangeValue(SEW_ELEMENT_PATTERN_INDEX);
            processor.outputs[SEW_ELEMENT_SEGMENT_INDEX] = segments[other];
            operations.onSOChangeValue(SEW_ELEMENT_SEGMENT_INDEX);
        }
        processor.outputs[SEW_ELEMENT_ACTION_INDEX] = actions[static_cast<std::size_t>(stitch % kActions)];
        operations.onSOChangeValue(SEW_ELEMENT_ACTION_INDEX);
        ++stitch;
    }
};

void BM_StitchEvents(benchmark::State& state)
{
    SRegistry registry;
    for (auto _ : state) {
        registry.sewStitch();
    }
    state.counters["queued_ids"] = static_cast<double>(registry.controller.queue.getPendingCount());
}
BENCHMARK(BM_StitchEvents)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The ids ten stitches queue, published as one batch (a period holds about five).
void BM_PublishBatch(benchmark::State& state)
{
    SRegistry registry;
    const MSGI::CMsgTimer timer;
    std::size_t published = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int index = 0; index < 10; ++index) {
            registry.sewStitch();
        }
        published = registry.controller.queue.getPendingCount();
        state.ResumeTiming();
        registry.controller.queue.onTimer(timer);
    }
    state.counters["ids_per_batch"] = static_cast<double>(published);
}
BENCHMARK(BM_PublishBatch)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
