// The visual stitch snapshot of a whole combination of 10,000 actions (20 patterns of 5 segments of 100 actions), with every segment sewn once and three times: milliseconds per snapshot and the stitches drawn.
//
// The sewing screen asks for the snapshot again after every selection and
// edit: a whole combination should take well under 100 ms, and repeating
// every segment three times should cost no more than 3.5 times the single
// pass (the walk is the same, only the drawing repeats).
#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CErrorManager.h"
#include "USP/CProcessor.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SWCI/CSewCombinationStitches.h"
#include "SWCI/CSewPatternStitches.h"
#include "SWCI/CSewSegmentStitches.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

namespace Param = USP::Param;

constexpr std::int32_t kPatterns = 20;
constexpr std::int32_t kSegments = 5;
constexpr std::int32_t kActions = 100;
constexpr std::int32_t kAllowedNeedleBarRange = 373;

// Builds an integer parameter from an id, its value and two further integers, -1000 and 1000. The
// id is narrowed to 16 bits, so it has to stay within 0 to 65535.
PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(std::int32_t{-1000}),
                                                    new PARI::CVariant(std::int32_t{1000})));
}

// One processor core with a processed combination of satin segments.
struct SProcessor {
    // The declaration order matters: later members are built from references or pointers to
    // earlier ones, and C++ constructs them top down and destroys them bottom up. Moving
    // `processor` above `errors` or `defaults` would hand it objects that do not exist yet.
    OSSLinux::COSServiceMGR services;
    USP::CDefaultErrorTable table;
    USP::CErrorManager errors{table};
    USP::CMachineDefaultFactory defaults;
    USP::COperandFactory operands{&defaults};
    USP::CElementErrorForwarder elementErrors{errors};
    USP::CElementFactory factory{elementErrors, operands};
    USP::CProcessor processor{errors, defaults};
    // The destructor body runs before any member is destroyed, so the processor is given an empty
    // combination while the factory and error objects still exist.
    ~SProcessor() { processor.setCombination(USP::CElementRef()); }

    // Builds the tree bottom up, then sets, processes and rewinds it. Returns false as soon as
    // setting, processing or rewinding fails.
    bool load(std::int32_t repeatCount)
    {
        USP::CElementRef root(factory.createCombination());
        for (std::int32_t pattern = 0; pattern < kPatterns; ++pattern) {
            USP::CElementRef patternElement(factory.createPattern());
            for (std::int32_t segment = 0; segment < kSegments; ++segment) {
                USP::CElementRef segmentElement(factory.createSegment());
                // Action 0 sits at 0, odd actions at 3 and even ones at -3, so a segment runs 0,
                // 3, -3, 3 and ends at 3 with action 99.
                for (std::int32_t action = 0; action < kActions; ++action) {
                    // Back and forth across 3 mm, 0.4 mm along the seam.
                    const float x = action == 0 ? 0.0F : (action % 2 == 0 ? -3.0F : 3.0F);
                    segmentElement->addChild(USP::CElementRef(new USP::CAction(factory, x, 0.4F, 0)));
                }
                // With a count of 1 the segment carries no repeat parameter at all. With 3 the
                // tree still holds 10,000 actions; only this parameter is added to each segment.
                if (repeatCount > 1) {
                    segmentElement->addOwnParameter(longParameter(Param::SEW_SEGMENT_REPEAT_COUNT, repeatCount));
                }
                patternElement->addChild(segmentElement);
            }
            root->addChild(patternElement);
        }
        processor.prepareLinks(false);
        if (!processor.setCombination(root)) {
            return false;
        }
        // The switch is on only around `process` and goes off before the result is looked at, so a
        // failed run does not leave it on for the next benchmark.
        USP::CProcessor::setGlobalSwitch(true);
        const bool processed = processor.process(false);
        USP::CProcessor::setGlobalSwitch(false);
        // `rewind` runs only if processing succeeded.
        return processed && processor.rewind(-1, -1, -1, 0);
    }
};

// Adds up the stitch counts of the segments in each pattern; an empty picture gives 0.
std::int64_t countStitches(const SWCI::CSewCombinationStitches& picture)
{
    std::int64_t count = 0;
    SWCI::CSewCombinationStitches::CPatternIterator patterns;
    picture.getPatternIterator(patterns);
    SWCI::CSewPatternStitchesRef pattern;
    while (picture.getNextPattern(patterns, pattern)) {
        SWCI::CSewPatternStitches::CSegmentIterator segments;
        pattern->getSegmentIterator(segments);
        SWCI::CSewSegmentStitchesRef segment;
        while (pattern->getNextSegment(segments, segment)) {
            count += segment->getStitchCount();
        }
    }
    return count;
}

void BM_StitchSnapshot(benchmark::State& state)
{
    // Loading happens before the timed loop, so building and processing the combination are not
    // part of the reported time.
    SProcessor core;
    if (!core.load(static_cast<std::int32_t>(state.range(0)))) {
        state.SkipWithError("the combination was not processed");
        return;
    }
    // The needle positions of -3 to 3 lie inside this range of -4.5 to 4.5.
    const PARI::CParameterRef range(new PARI::CParameter(static_cast<std::uint16_t>(kAllowedNeedleBarRange),
                                                         new PARI::CVariant(std::vector<double>{-4.5, 4.5})));
    SWCI::CSewCombinationStitchesRef picture(new SWCI::CSewCombinationStitches);
    std::int64_t stitches = 0;
    for (auto _ : state) {
        bool ok = true;
        const bool taken = core.processor.getVisualStitchSnapshot(-1, -1, *picture, range, ok);
        benchmark::DoNotOptimize(taken);
        // Counting is inside the timed loop, so its walk over patterns and segments is included in
        // the milliseconds. The value kept is that of the last iteration.
        stitches = countStitches(*picture);
    }
    state.counters["stitches"] = static_cast<double>(stitches);
    // This is 20 * 5 * 100 = 10,000 for both arguments, a fixed figure to hold the stitch count
    // against.
    state.counters["actions"] = static_cast<double>(kPatterns * kSegments * kActions);
}

BENCHMARK(BM_StitchSnapshot)->ArgName("repeat")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
