// The XY axes' traversing times on the shipped strategies: a 12.7 mm stitch and the whole X travel.
//
// The embroidery stitch loop asks them several times a stitch: a stitch's
// time should stay under 100 µs and the whole travel under 2 ms (a
// computation above 4000 µs is traced as slow).
#include "EXYCorvel/CEXYStepper.h"
#include "EXYCorvel/CNamedRampStrategy.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/RampStrategyTypes.h"
#include "OSSLinux/COSServiceMGR.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "support/FileBytes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// 20 steps per millimetre; the X axis runs from -2600 to 2600 steps.
constexpr std::int32_t kStitchSteps = 254;
constexpr std::int32_t kTravelSteps = 5200;

// The shipped handler configuration's strategies, read as a root of their own.
MMU::CRcPtr<IOPI::CStepperRampStrategyRoot> loadShippedStrategies()
{
    const std::string text = testsupport::readFile(std::string(VXK_SHIPPED_DATA) + "/config.zip/CEXYHandler1.xml");
    const std::size_t begin = text.find("<StepperRampStrategies>");
    const std::size_t end = text.find("</StepperRampStrategies>");
    if (begin == std::string::npos || end == std::string::npos) {
        std::fprintf(stderr, "the shipped XY configuration has no strategies\n");
        std::abort();
    }
    const std::string inner = text.substr(begin + 23, end - begin - 23);
    const std::string object =
        "<root><CStepperRampStrategyRoot ID=\"1\" VERSION=\"0\">" + inner + "</CStepperRampStrategyRoot></root>";
    for (const SERI::CGlobalFactory::CRegistration& type : IOPI::getRampStrategyTypes()) {
        if (!SERI::CGlobalFactory::instance().hasCreator(type.className)) {
            SERI::CGlobalFactory::registerType(type.className, type.creator);
        }
    }
    auto root = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
    SERI::CStringBufferReader reader(object.data(), static_cast<std::int32_t>(object.size()));
    SERI::CXMLENV2ObjStreamer streamer(reader);
    streamer.streamComplexType(*root);
    if (streamer.getState() != SERI::kStateGood || !root->resolveTree("bench_xy")) {
        std::fprintf(stderr, "the shipped XY strategies did not load\n");
        std::abort();
    }
    return root;
}

class CAxis {
public:
    CAxis()
        : m_root(loadShippedStrategies()),
          m_strategy(std::make_unique<EXYCorvel::CNamedRampStrategy>("EmbroideryX", m_root->findByName("EmbroideryX")))
    {
        m_axis.setStrategy(m_strategy.get());
    }

    EXYCorvel::CEXYStepper& axis() { return m_axis; }

private:
    OSSLinux::COSServiceMGR m_services;
    MMU::CRcPtr<IOPI::CStepperRampStrategyRoot> m_root;
    std::unique_ptr<EXYCorvel::CNamedRampStrategy> m_strategy;
    EXYCorvel::CEXYStepper m_axis;
};

CAxis& shippedAxis()
{
    static CAxis* const axis = new CAxis();
    return *axis;
}

void movingTimeOfAStitch(benchmark::State& state)
{
    EXYCorvel::CEXYStepper& axis = shippedAxis().axis();
    for (auto _ : state) {
        benchmark::DoNotOptimize(axis.getMovingTime(kStitchSteps));
    }
}
BENCHMARK(movingTimeOfAStitch)->Unit(benchmark::kMicrosecond);

void movingTimeOfTheWholeTravel(benchmark::State& state)
{
    EXYCorvel::CEXYStepper& axis = shippedAxis().axis();
    for (auto _ : state) {
        benchmark::DoNotOptimize(axis.getMovingTime(kTravelSteps));
    }
}
BENCHMARK(movingTimeOfTheWholeTravel)->Unit(benchmark::kMicrosecond);

void partialTimeOfAStitch(benchmark::State& state)
{
    EXYCorvel::CEXYStepper& axis = shippedAxis().axis();
    for (auto _ : state) {
        benchmark::DoNotOptimize(axis.getMovingTime(kStitchSteps / 2, kStitchSteps));
    }
}
BENCHMARK(partialTimeOfAStitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
