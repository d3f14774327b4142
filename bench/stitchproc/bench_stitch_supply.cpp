// The processor's supply of fitted commands, one `getNextFittedCommand` per stitch, the regular command generator recording its history (with back-stepping and restoring, capacity 20 and 100), and the facade's dual-layered supply, one `getNextUspDualLayeredCommand` per stitch: the median, 99th percentile and longest call in ns per command and the heap bytes taken after warm-up, for a straight stitch, a dense satin, feeds that split, a combination of one and of fifty letters (and of 5 to 50,000 letters, in one group and in groups of ten, sizes a decade apart), a turned and distorted pattern with a fade distance of 5, a pattern secured at both ends and a tapered one.
//
// At 1,000 stitches per minute a stitch has 60 ms, and up to eight commands
// are fetched in one main-shaft window; the commands come from their pool, so
// once the walk has been round its combination nothing further should come
// from the heap.
#include "USP/CCommand.h"
#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CErrorManager.h"
#include "USP/CProcessor.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003Manager.h"
#include "USP/SwcCommandGenerators.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "OSSLinux/CMemoryAccount.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

namespace Param = USP::Param;

constexpr std::size_t kSamples = 200000;
constexpr int kWarmUp = 5000;

enum ECase : std::int64_t {
    kStraight,
    kSatin,
    kSplitFeeds,
    kOneLetter,
    kFiftyLetters,
    kTurnedDistortedFading,
    kSecured,
    kTapered,
    kGroupedLetters
};

// The letters of one group in the grouped case, behind their marker.
constexpr std::int32_t kGroupSize = 10;

PARI::CParameterRef floatParameter(std::int32_t id, float value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(-1000.0F), new PARI::CVariant(1000.0F)));
}

PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(std::int32_t{-1000}),
                                                    new PARI::CVariant(std::int32_t{1000})));
}

PARI::CParameterRef boolParameter(std::int32_t id, bool value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(false), new PARI::CVariant(true)));
}

// Builds the combination of each case with one element factory.
struct SBuilder {
    USP::CElementFactory& factory;
    // The letters of the many-letter case.
    std::int32_t letters{50};

    // A segment of actions with these needle positions, feeds along and
    // feeds across.
    USP::CElementRef makeSegment(const std::vector<float>& x, float y, float ffx)
    {
        USP::CElementRef segment(factory.createSegment());
        for (const float position : x) {
            USP::CElementRef action(new USP::CAction(factory, position, y, 0));
            action->setFfx(ffx);
            segment->addChild(action);
        }
        return segment;
    }
    USP::CElementRef makePattern(const USP::CElementRef& segment)
    {
        USP::CElementRef pattern(factory.createPattern());
        pattern->addChild(segment);
        return pattern;
    }
    static std::vector<float> satin(std::int32_t count, float width)
    {
        std::vector<float> x;
        for (std::int32_t index = 0; index < count; ++index) {
            x.push_back(index % 2 == 0 ? -width : width);
        }
        return x;
    }
    // A letter: a small satin outline of 24 stitches.
    USP::CElementRef makeLetter(std::int32_t type)
    {
        USP::CElementRef pattern = makePattern(makeSegment(satin(24, 1.5F), 0.3F, 0.0F));
        pattern->addOwnParameter(longParameter(Param::SEW_PATTERN_TYPE, type));
        return pattern;
    }
    USP::CElementRef build(ECase kind)
    {
        USP::CElementRef root(factory.createCombination());
        switch (kind) {
        case kStraight:
            root->addChild(makePattern(makeSegment({0.0F, 0.0F, 0.0F, 0.0F}, 2.5F, 0.0F)));
            break;
        case kSatin:
        case kTurnedDistortedFading:
        case kSecured:
        case kTapered:
            root->addChild(makePattern(makeSegment(satin(200, 2.5F), 0.15F, 0.0F)));
            break;
        case kSplitFeeds:
            root->addChild(makePattern(makeSegment({0.0F, 1.0F, -1.0F, 0.0F}, 0.5F, 2.5F)));
            break;
        case kOneLetter:
            root->addChild(makeLetter(32));
            break;
        case kFiftyLetters:
            for (std::int32_t index = 0; index < letters; ++index) {
                root->addChild(makeLetter(index == letters - 1 ? 32 : 31));
            }
            break;
        case kGroupedLetters:
            // Groups of ten letters, each behind its marker and closed by
            // its last letter.
            for (std::int32_t index = 0; index < letters; ++index) {
                if (index % kGroupSize == 0) {
                    root->addChild(makeLetter(35));
                }
                const bool last = index % kGroupSize == kGroupSize - 1 || index == letters - 1;
                root->addChild(makeLetter(last ? 32 : 31));
            }
            break;
        }
        return root;
    }
};

// One processor core with its factories.
struct SProcessor {
    OSSLinux::COSServiceMGR services;
    USP::CDefaultErrorTable table;
    USP::CErrorManager errors{table};
    USP::CMachineDefaultFactory defaults;
    USP::COperandFactory operands{&defaults};
    USP::CElementErrorForwarder elementErrors{errors};
    USP::CElementFactory factory{elementErrors, operands};
    USP::CProcessor processor{errors, defaults};

    ~SProcessor() { processor.setCombination(USP::CElementRef()); }

    bool load(ECase kind, std::int32_t letters = 50)
    {
        const USP::CElementRef root = SBuilder{factory, letters}.build(kind);
        processor.prepareLinks(false);
        if (!processor.setCombination(root)) {
            return false;
        }
        USP::CProcessor::setGlobalSwitch(true);
        const bool processed = processor.process(false);
        USP::CProcessor::setGlobalSwitch(false);
        if (!processed) {
            return false;
        }
        // The letters are sewn as a combination; processing ran outside it.
        const bool combination = kind == kOneLetter || kind == kFiftyLetters || kind == kGroupedLetters;
        processor.setControlLinkValue(boolParameter(Param::SEW_MODE_IS_COMBINATION, combination), false, false, true,
                                      2);
        if (kind == kTurnedDistortedFading) {
            const auto link = [](USP::AElement& element, const PARI::CParameterRef& parameter) {
                element.addLink(parameter->getId(), USP::COperandRef(new USP::CControlLink(parameter)));
            };
            link(*root, floatParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE, 30.0F));
            link(*root->getChild(0), floatParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE, 15.0F));
            link(*root, floatParameter(Param::SEW_DISTORTION_Y, 0.2F));
            root->getChild(0)->getChild(0)->getChild(150)->addOwnParameter(longParameter(Param::SEW_BREAK_AT_END, 1));
            processor.setControlLinkValue(longParameter(Param::VXK_FADE_DISTANCE_TO_STOP, 5), false, true, true, 2);
        }
        const auto link = [](USP::AElement& element, const PARI::CParameterRef& parameter) {
            element.addLink(parameter->getId(), USP::COperandRef(new USP::CControlLink(parameter)));
        };
        if (kind == kSecured) {
            // Every pass of the pattern is secured at its start and its end.
            link(*root, boolParameter(Param::SEW_INSERT_SECURING_STITCHES, true));
        }
        if (kind == kTapered) {
            USP::AElement& pattern = *root->getChild(0);
            USP::AElement& segment = *pattern.getChild(0);
            pattern.addOwnParameter(boolParameter(Param::SEW_TAPERING_IS_ACTIVE, true));
            segment.addOwnParameter(floatParameter(Param::SEW_SEGMENT_LENGTH, 30.0F));
            segment.addOwnParameter(floatParameter(Param::SEW_SEGMENT_ACCUMULATED_LENGTH, 0.0F));
        }
        return true;
    }
};

void reportSamples(benchmark::State& state, std::vector<std::int64_t>& samples, std::size_t heapBefore,
                   std::size_t heapAfter)
{
    std::sort(samples.begin(), samples.end());
    const auto percentile = [&samples](double percent) {
        if (samples.empty()) {
            return 0.0;
        }
        const auto index = static_cast<std::size_t>(percent / 100.0 * static_cast<double>(samples.size() - 1));
        return static_cast<double>(samples[index]);
    };
    state.counters["p50_ns"] = percentile(50.0);
    state.counters["p99_ns"] = percentile(99.0);
    state.counters["max_ns"] = samples.empty() ? 0.0 : static_cast<double>(samples.back());
    state.counters["heap_growth_bytes"] = static_cast<double>(heapAfter > heapBefore ? heapAfter - heapBefore : 0);
}

// Fetches fitted commands from a loaded processor, `warmUp` first unmeasured.
void measureSupply(benchmark::State& state, SProcessor& supply, int warmUp)
{
    for (int index = 0; index < warmUp; ++index) {
        benchmark::DoNotOptimize(supply.processor.getNextFittedCommand(0).get());
    }
    std::vector<std::int64_t> samples;
    samples.reserve(kSamples);
    const std::size_t heapBefore = OSSLinux::CMemoryAccount::process().getTotal();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const USP::RcCommandPtr command = supply.processor.getNextFittedCommand(0);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(command.get());
        if (samples.size() < samples.capacity()) {
            samples.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
        }
    }
    const std::size_t heapAfter = OSSLinux::CMemoryAccount::process().getTotal();
    reportSamples(state, samples, heapBefore, heapAfter);
}

void BM_StitchSupply(benchmark::State& state)
{
    SProcessor supply;
    if (!supply.load(static_cast<ECase>(state.range(0)))) {
        state.SkipWithError("the combination was not processed");
        return;
    }
    measureSupply(state, supply, kWarmUp);
}
BENCHMARK(BM_StitchSupply)
    ->ArgName("case")
    ->Arg(kStraight)
    ->Arg(kSatin)
    ->Arg(kSplitFeeds)
    ->Arg(kOneLetter)
    ->Arg(kFiftyLetters)
    ->Arg(kTurnedDistortedFading)
    ->Arg(kSecured)
    ->Arg(kTapered);

// A combination of 5 to 50,000 letters of 24 stitches, one group of letters
// and groups of ten behind their markers: the cost of one call must not
// grow with the letters that follow the one being sewn (the search for the
// group's end is a lookup in a table made when the combination is taken).
// Each size is measured over the same 2,400 calls, a hundred letters' worth
// (the smaller combinations are walked round several times); the straight
// stitch of `BM_StitchSupply` is the baseline of the run.
void BM_LetterSupply(benchmark::State& state)
{
    SProcessor supply;
    if (!supply.load(static_cast<ECase>(state.range(1)), static_cast<std::int32_t>(state.range(0)))) {
        state.SkipWithError("the combination was not processed");
        return;
    }
    measureSupply(state, supply, 24);
}
BENCHMARK(BM_LetterSupply)
    ->ArgNames({"letters", "case"})
    ->ArgsProduct({{5, 50, 500, 5000, 50000}, {kFiftyLetters, kGroupedLetters}})
    ->Iterations(2400);

// The regular command generator over the processor core, recording every
// stitch in its history: sewing alone, and sewing with the back-stepping key
// pressed every 40 stitches for 10 back-steps and released (restoring up to
// where it began), with the history capacity of the argument
// (`BackSteppingHistorySize`; the owner's default is 20). Capacity 100 must
// cost no more than 1.2 times capacity 20: a record per stitch, the oldest
// leaving at constant cost, and no heap once the history is full.
enum EHistoryMode : std::int64_t { kSewingOnly, kWithBackStepping };

void BM_HistorySupply(benchmark::State& state)
{
    SProcessor supply;
    if (!supply.load(kSatin)) {
        state.SkipWithError("the combination was not processed");
        return;
    }
    USP::CSwcCommandSupplier supplier(supply.processor);
    supplier.setHistoryCapacity(static_cast<std::uint32_t>(state.range(0)));
    supplier.prepareCommandList(-1, -1, -1);
    const bool backStepping = state.range(1) == kWithBackStepping;
    std::int64_t stitch = 0;
    USP::RcCommandPtr last = supplier.getNextCommand(USP::RcCommandPtr());
    const auto step = [&] {
        if (backStepping) {
            const std::int64_t phase = stitch % 60;
            if (phase == 40) {
                supplier.startBackSteppingActive();
            } else if (phase == 50) {
                supplier.startBackSteppingRestoring();
            }
        }
        ++stitch;
        USP::RcCommandPtr next = supplier.getNextCommand(last);
        if (next) {
            last = std::move(next);
        }
    };
    for (int index = 0; index < kWarmUp; ++index) {
        step();
    }
    std::vector<std::int64_t> samples;
    samples.reserve(kSamples);
    const std::size_t heapBefore = OSSLinux::CMemoryAccount::process().getTotal();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(last.get());
        if (samples.size() < samples.capacity()) {
            samples.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
        }
    }
    const std::size_t heapAfter = OSSLinux::CMemoryAccount::process().getTotal();
    reportSamples(state, samples, heapBefore, heapAfter);
}
BENCHMARK(BM_HistorySupply)
    ->ArgNames({"capacity", "mode"})
    ->Args({20, kSewingOnly})
    ->Args({100, kSewingOnly})
    ->Args({20, kWithBackStepping})
    ->Args({100, kWithBackStepping});

// The whole processor as the sewing controller pulls from it: the facade's
// `getNextUspDualLayeredCommand`, through the command supply's conversions.
struct SFacade {
    OSSLinux::COSServiceMGR services;
    USP::CUniversalSewingProcessor processor;

    ~SFacade() { processor.getRoot().getStitchManager().deselectCombination(true); }

    bool load(ECase kind)
    {
        const USP::CElementRef root = SBuilder{*processor.getRoot().getElementFactory()}.build(kind);
        processor.prepareLinks(false);
        USP::CProcessor::setGlobalSwitch(true);
        processor.getRoot().getStitchManager().selectCombination(root, false);
        USP::CProcessor::setGlobalSwitch(false);
        return processor.getRoot().getStitchManager().isCombinationEmpty() ||
               static_cast<USP::CProcessor*>(processor.getRoot().getProcessor())->isProcessed();
    }
};

void BM_FacadeSupply(benchmark::State& state)
{
    SFacade supply;
    if (!supply.load(static_cast<ECase>(state.range(0)))) {
        state.SkipWithError("the combination was not processed");
        return;
    }
    USPI::RcUspDualLayeredCommandPtr last = supply.processor.createUspDualLayeredCommand(10, 0.0, 0.0, 0.0, 0.0);
    for (int index = 0; index < kWarmUp; ++index) {
        last = supply.processor.getNextUspDualLayeredCommand(last);
    }
    std::vector<std::int64_t> samples;
    samples.reserve(kSamples);
    const std::size_t heapBefore = OSSLinux::CMemoryAccount::process().getTotal();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        last = supply.processor.getNextUspDualLayeredCommand(last);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(last.get());
        if (samples.size() < samples.capacity()) {
            samples.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
        }
    }
    const std::size_t heapAfter = OSSLinux::CMemoryAccount::process().getTotal();
    reportSamples(state, samples, heapBefore, heapAfter);
}
BENCHMARK(BM_FacadeSupply)->ArgName("case")->Arg(kStraight)->Arg(kSatin)->Arg(kSplitFeeds);

}  // namespace

BENCHMARK_MAIN();
