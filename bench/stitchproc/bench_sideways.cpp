// The sideways motion of a loaded combination: `normalizeSideWayMotion` on 1,000 stitches whose needle runs 3 mm past a 9 mm range; µs per run and the answer.
//
// It runs in the preparation of every loaded combination while the sideways
// motion is switched on (730), so a run must stay well below 50 ms; the
// generator gives up after 100 passes, and the answer 1 shows it settled.
#include "USP/CElementTreeEditor.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USP/CUsp2003Manager.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CElementVector.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"

#include "OSSLinux/COSServiceMGR.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr std::int32_t kActions = 1000;
// Up by 7.5 mm over the first half, back down over the second: 3 mm past
// the upper limit of a range of -4.5 to 4.5.
constexpr float kStep = 7.5F / (kActions / 2);
constexpr double kLower = -4.5;
constexpr double kUpper = 4.5;
constexpr double kFeedStep = 1.08;

struct SRun {
    OSSLinux::COSServiceMGR services;
    USP::CUniversalSewingProcessorCB holder;
    USP::CUsp2003Manager manager{holder};
    USP::CElementTreeEditor& editor = *manager.getElementTreeEditor();
    USP::CElementVector actions{manager.getElementFactory()};

    SRun()
    {
        USP::CElementFactory& factory = *manager.getElementFactory();
        USP::CElementRef root(factory.createCombination());
        USP::CElementRef pattern(factory.createPattern());
        USP::CElementRef segment(factory.createSegment());
        for (std::int32_t index = 0; index < kActions; ++index) {
            USP::CElementRef action(factory.createAction());
            segment->addChild(action);
            actions.append(action);
        }
        pattern->addChild(segment);
        root->addChild(pattern);
        editor.setCombination(root);
    }
    ~SRun() { editor.reset(); }

    void restore()
    {
        for (std::int32_t index = 0; index < kActions; ++index) {
            USP::AElement* action = actions.at(index);
            action->setX(index < kActions / 2 ? kStep : -kStep);
            action->setFfx(0.0F);
            action->setY(1.0F);
        }
    }
};

void BM_NormalizeSideWayMotion(benchmark::State& state)
{
    SRun run;
    bool answer = true;
    for (auto _ : state) {
        state.PauseTiming();
        run.restore();
        state.ResumeTiming();
        std::uint8_t changed = 0;
        answer =
            run.editor.normalizeSideWayMotion(run.actions, changed, {}, kLower, kUpper, kFeedStep, 0.0, false, 0.0F) &&
            answer;
        benchmark::DoNotOptimize(changed);
    }
    state.counters["settled"] = answer ? 1.0 : 0.0;
}

BENCHMARK(BM_NormalizeSideWayMotion)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
