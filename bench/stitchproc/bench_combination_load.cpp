// A combination loaded into the processor (preparation and processing): 50 patterns of 4 segments of 50 actions, and of 16 segments; ms per load.
//
// A selected stitch or a loaded combination must show at once (100 ms), and
// every edit processes the combination again. The segments' X steps are all
// positive, so no segment's coordinate extrema hold values on both sides: the
// time must grow with the number of segments, not with its square (the
// 16-segment load at most five times the 4-segment one).
#include "CPlainUserCB.h"

#include "USP/CProcessor.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003Manager.h"
#include "USP/CUsp2003StitchManager.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"

#include "OSSLinux/COSServiceMGR.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr std::int32_t kPatterns = 50;
constexpr std::int32_t kActions = 50;

struct SRun {
    OSSLinux::COSServiceMGR services;
    USP::CUniversalSewingProcessor processor;
    testsupport::CPlainUserCB user;

    SRun()
    {
        USP::CProcessor::setGlobalSwitch(true);
        processor.prepareLinks(true);
        processor.registerUserCB(&user);
    }
    ~SRun()
    {
        processor.unregisterUserCB(&user);
        USP::CProcessor::setGlobalSwitch(false);
    }
    USP::CElementRef makeCombination(std::int32_t segments)
    {
        USP::CElementFactory& factory = *processor.getRoot().getElementFactory();
        USP::CElementRef root(factory.createCombination());
        root->setObjectId(9);
        for (std::int32_t p = 0; p < kPatterns; ++p) {
            USP::CElementRef pattern(factory.createPattern());
            for (std::int32_t s = 0; s < segments; ++s) {
                USP::CElementRef segment(factory.createSegment());
                for (std::int32_t a = 0; a < kActions; ++a) {
                    USP::CElementRef action(factory.createAction());
                    action->setX(0.01F + 0.0001F * static_cast<float>(a));
                    action->setY(0.25F);
                    segment->addChild(action);
                }
                pattern->addChild(segment);
            }
            root->addChild(pattern);
        }
        return root;
    }
};

void BM_CombinationLoad(benchmark::State& state)
{
    SRun run;
    const auto segments = static_cast<std::int32_t>(state.range(0));
    bool loaded = true;
    for (auto _ : state) {
        state.PauseTiming();
        const USP::CElementRef combination = run.makeCombination(segments);
        state.ResumeTiming();
        loaded = run.processor.getRoot().getStitchManager().loadCombination(combination, &run.user, 0, true) && loaded;
    }
    state.counters["loaded"] = loaded ? 1.0 : 0.0;
}

BENCHMARK(BM_CombinationLoad)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
