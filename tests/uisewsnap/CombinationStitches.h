// Small stitch pictures of combinations, built the way the sewing controller hands them to the sewing screens.
#pragma once

#include "SWCI/CSewCombinationStitches.h"

#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"

#include <cstdint>
#include <vector>

namespace sewsnaptest {

// One step relative to the point before it, in micrometres: {0, 1000} goes 1 mm along the feed,
// {2000, 0} goes 2 mm across it.
struct SStitchStep {
    std::int32_t x{0};
    std::int32_t y{0};
    // A move: no needle penetration.
    bool move{false};
};

struct SSegmentRecipe {
    std::vector<SStitchStep> steps;
    std::int32_t repeat{1};
};

struct SPatternRecipe {
    std::vector<SSegmentRecipe> segments;
    std::int32_t repeat{1};
    // 0: no type parameter (the default type 4).
    std::int32_t type{0};
    // Passed on as the boolean parameter 120, and left out altogether when false.
    bool sideways{false};
    // Set as the pattern's index; -1: its position.
    std::int32_t index{-1};
};

// A straight seam along the feed: `stitches` steps of `step` micrometres.
inline SPatternRecipe straightSeam(std::int32_t stitches = 5, std::int32_t step = 1000)
{
    SPatternRecipe recipe;
    // The count is cast to an unsigned size, so it must not be negative; 0 gives one segment
    // without steps.
    recipe.segments.push_back({std::vector<SStitchStep>(static_cast<std::size_t>(stitches), SStitchStep{0, step}), 1});
    return recipe;
}

// Walks the recipes in order and adds one pattern for each, with its segments and stitches beneath
// it. An empty list gives a combination with nothing but its start position.
inline SWCI::CSewCombinationStitchesRef makeCombination(const std::vector<SPatternRecipe>& patterns,
                                                        std::int32_t startX = 0, std::int32_t startY = 0)
{
    SWCI::CSewCombinationStitchesRef combination(new SWCI::CSewCombinationStitches);
    combination->setStartPosition(startX, startY);
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const SPatternRecipe& recipe = patterns[p];
        // A new set for each pattern, so that the type or the sideways mark of one does not reach
        // the next.
        PARI::CReadParamSet parameters;
        if (recipe.type != 0) {
            parameters.addParameter(PARI::CParameterRef(new PARI::CParameter(59, new PARI::CVariant(recipe.type))));
        }
        if (recipe.sideways) {
            parameters.addParameter(PARI::CParameterRef(new PARI::CParameter(120, new PARI::CVariant(true))));
        }
        // Any negative index takes the position: the third recipe with -1 gets index 2. Explicit
        // indices are not checked for duplicates.
        const std::int32_t index = recipe.index >= 0 ? recipe.index : static_cast<std::int32_t>(p);
        SWCI::CSewPatternStitches* const pattern = combination->addPattern(index, recipe.repeat, parameters, "P");
        // Segment numbers start at 0 again in each pattern.
        std::int32_t s = 0;
        for (const SSegmentRecipe& segmentRecipe : recipe.segments) {
            SWCI::CSewSegmentStitches* const segment = pattern->addSegment(s++, segmentRecipe.repeat, "S");
            for (const SStitchStep& step : segmentRecipe.steps) {
                segment->addStitch(step.x, step.y, 0, 0, step.move ? 1 : 0, 1, 0, 0);
            }
        }
    }
    return combination;
}

inline SWCI::CSewCombinationStitchesRef straightSeams(std::int32_t count)
{
    return makeCombination(std::vector<SPatternRecipe>(static_cast<std::size_t>(count), straightSeam()));
}

}  // namespace sewsnaptest
