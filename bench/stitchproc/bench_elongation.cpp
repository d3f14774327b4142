// Elongation and density of a 1,000-stitch pattern by factor 3, as each turn of the elongation knob runs it: ms per run, after no and after 100 earlier runs, and the heap bytes kept per run.
//
// Every knob change re-processes the pattern after the elongation delay
// (300 ms) and the stitch view must follow, so one run has to stay far below
// that (50 ms is the budget), and a long session of knob turns must not slow
// it down. Subdivided stitches are inserted through "add element", which the
// undo history records: the bytes kept per run show what that costs.
#include "USP/CElementTreeEditor.h"
#include "USP/CSwcEditorElongationAndDensity.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USP/CUsp2003Manager.h"
#include "USP/CUsp2003StitchManager.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "OSSLinux/CMemoryAccount.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::int32_t kStitches = 1000;
constexpr std::int32_t kEarlierRuns = 100;
constexpr float kFactor = 3.0F;

PARI::CParameterRef makeParameter(std::int32_t id, PARI::CVariant* value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value));
}

struct SElongation {
    OSSLinux::COSServiceMGR services;
    USP::CUniversalSewingProcessorCB holder;
    USP::CUsp2003Manager manager{holder};
    USP::CElementTreeEditor& editor = *manager.getElementTreeEditor();

    ~SElongation() { editor.reset(); }

    // A satin column (style 1) or a straight seam (style 2) of 1,000 stitches.
    void load(std::int32_t style)
    {
        USP::CElementFactory& factory = *manager.getElementFactory();
        USP::CElementRef root(factory.createCombination());
        USP::CElementRef pattern(factory.createPattern());
        USP::CElementRef segment(factory.createSegment());
        for (std::int32_t index = 0; index < kStitches; ++index) {
            const float x = style == 1 ? (index % 2 == 0 ? 2.0F : -2.0F) : (index % 2 == 0 ? 0.5F : -0.5F);
            segment->addChild(USP::CElementRef(new USP::CAction(factory, index == 0 ? 0.0F : x, 0.3F, 0)));
        }
        segment->addOwnParameter(makeParameter(USP::Param::SEW_ELONGATION_STYLE, new PARI::CVariant(style)));
        pattern->addOwnParameter(makeParameter(USP::Param::SEW_ELONGATION_SIZE_FACTOR, new PARI::CVariant(kFactor)));
        pattern->addOwnParameter(makeParameter(USP::Param::SEW_STITCH_DENSITY, new PARI::CVariant(0.35F)));
        pattern->addChild(segment);
        root->addChild(pattern);
        editor.setCombination(root);
        static_cast<USP::CSegment*>(segment.get())->makeActionCopies();
        editor.enableUndo(true);
    }
    bool run()
    {
        auto& stitchManager = static_cast<USP::CUsp2003StitchManager&>(*manager.getUspStitchManager());
        USP::CSwcEditorElongationAndDensity swc(&stitchManager.getCurrentSupplier(), &stitchManager, manager);
        return swc.execute(0, true);
    }
};

void BM_ElongationAndDensity(benchmark::State& state)
{
    SElongation elongation;
    elongation.load(static_cast<std::int32_t>(state.range(0)));
    if (state.range(1) != 0) {
        for (std::int32_t index = 0; index < kEarlierRuns; ++index) {
            elongation.run();
        }
    }
    const std::size_t heapBefore = OSSLinux::CMemoryAccount::process().getTotal();
    std::int64_t runs = 0;
    for (auto _ : state) {
        if (!elongation.run()) {
            state.SkipWithError("the elongation failed");
            return;
        }
        ++runs;
    }
    const std::size_t heapAfter = OSSLinux::CMemoryAccount::process().getTotal();
    const std::size_t kept = heapAfter > heapBefore ? heapAfter - heapBefore : 0;
    state.counters["heap_bytes_per_run"] = runs > 0 ? static_cast<double>(kept) / static_cast<double>(runs) : 0.0;
    state.counters["undo_list"] = static_cast<double>(elongation.editor.getUndoCount());
    const USP::AElement* segment = elongation.editor.getCombination()->getChild(0)->getChild(0);
    state.counters["stitches"] = static_cast<double>(segment->getChildCount());
}

BENCHMARK(BM_ElongationAndDensity)
    ->ArgNames({"style", "after_100_runs"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
