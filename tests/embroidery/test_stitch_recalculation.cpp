// The stitch recalculation engine from input to output: parameters, the reader's end stitch, the point window, markers and codes, the output stage.
#include "RecalcProvider.h"

#include "ESPRecalc/RecalcState.h"
#include "ESPRecalc/StitchRecalculation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace recalctest {

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// that declares SStitch. A failed comparison then prints a stitch as (10, 0 #88), the move
// followed by each of its codes.
void PrintTo(const SStitch& stitch, std::ostream* out)
{
    *out << "(" << stitch.dx << ", " << stitch.dy;
    for (std::int32_t code : stitch.codes) {
        *out << " #" << code;
    }
    *out << ")";
}

namespace {

using Stitches = std::vector<SStitch>;

// With the defaults the spacing factor is 1 and splitting is off, so a test that passes only
// scales exercises scaling alone.
Stitches recalculate(const Stitches& input, float scaleX, float scaleY, float spacing = 1.0F, float split = 0.0F)
{
    CListProvider provider(input);
    recalculateStitchData(scaleX, scaleY, spacing, split, &provider);
    // A non-fatal check: on a wrong read count the output is still returned and compared by the
    // caller.
    EXPECT_EQ(provider.readCount(), input.size()) << "every input stitch is read once";
    return provider.output();
}

// The output of an unchanged copy: the origin, the same moves, the end stitch.
Stitches framed(const Stitches& moves)
{
    // With no moves this gives just the origin and the stitch with code 3.
    Stitches expected{{0, 0, {}}};
    expected.insert(expected.end(), moves.begin(), moves.end());
    expected.push_back({0, 0, {3}});
    return expected;
}

// A deterministic walk of short stitches in every direction, none of zero length.
Stitches walk(std::size_t count, std::int32_t reach, std::uint32_t seed)
{
    Stitches stitches;
    std::uint32_t state = seed;
    const auto next = [&state, reach]() {
        // Unsigned arithmetic wraps modulo 2^32 by definition, so a seed gives the same walk on
        // every platform.
        state = state * 1664525U + 1013904223U;
        // The shift drops the low bits, which repeat after short periods in such a generator. The
        // remainder is 0 to 2 * reach, moved down to -reach to reach: for reach 60, 121 values
        // from -60 to 60.
        return static_cast<std::int32_t>((state >> 8) % static_cast<std::uint32_t>(2 * reach + 1)) - reach;
    };
    while (stitches.size() < count) {
        const std::int32_t dx = next();
        const std::int32_t dy = next();
        // Rejects (0, 0) and the four moves of one unit along an axis, while (1, 1) is kept. A
        // rejected pair still uses up two draws. The reach must be at least 1, since with 0 no
        // pair passes and the loop never ends.
        if (std::abs(dx) + std::abs(dy) >= 2) {
            stitches.push_back({dx, dy, {}});
        }
    }
    return stitches;
}

TEST(StitchRecalcEngine, outputTable)
{
    struct SCase {
        const char* name;
        Stitches input;
        float scaleX;
        float scaleY;
        Stitches expected;
    };
    // The split cases sit around the move limit of 127 units: 128 is the smallest whole move along
    // an axis that needs two pieces, and 300 needs three. Each piece but the last carries code 1.
    // Expected lists that don't go through framed spell out the origin and end stitch themselves.
    const std::vector<SCase> cases = {
        {"no input: the origin and the end stitch", {}, 1.0F, 1.0F, {{0, 0, {}}, {0, 0, {3}}}},
        {"a running line at scale 1 is copied",
         {{20, 0, {}}, {20, 0, {}}, {20, 0, {}}},
         1.0F,
         1.0F,
         framed({{20, 0, {}}, {20, 0, {}}, {20, 0, {}}})},
        {"a satin column at scale 1 is copied",
         {{30, 3, {}}, {-30, 3, {}}, {30, 3, {}}, {-30, 3, {}}, {30, 3, {}}, {-30, 3, {}}},
         1.0F,
         1.0F,
         framed({{30, 3, {}}, {-30, 3, {}}, {30, 3, {}}, {-30, 3, {}}, {30, 3, {}}, {-30, 3, {}}})},
        {"a fill at scale 1 is copied",
         {{25, 0, {}}, {25, 0, {}}, {0, 4, {}}, {-25, 0, {}}, {-25, 0, {}}, {0, 4, {}}, {25, 0, {}}, {25, 0, {}}},
         1.0F,
         1.0F,
         framed(
             {{25, 0, {}}, {25, 0, {}}, {0, 4, {}}, {-25, 0, {}}, {-25, 0, {}}, {0, 4, {}}, {25, 0, {}}, {25, 0, {}}})},
        {"a move of 300 units is three of 100, the first two jumps",
         {{300, 0, {}}},
         1.0F,
         1.0F,
         framed({{100, 0, {1}}, {100, 0, {1}}, {100, 0, {}}})},
        {"a move of 128 units is two of 64", {{128, 0, {}}}, 1.0F, 1.0F, framed({{64, 0, {1}}, {64, 0, {}}})},
        {"the rounding remainder of split pieces is carried",
         {{-200, 100, {}}},
         1.0F,
         1.0F,
         framed({{-100, 50, {1}}, {-100, 50, {}}})},
        {"scale x 3.5 is taken as 1",
         {{20, 5, {}}, {-20, 5, {}}, {20, 5, {}}},
         3.5F,
         1.0F,
         framed({{20, 5, {}}, {-20, 5, {}}, {20, 5, {}}})},
        {"a moving stitch's code goes onto the stitch written for it",
         {{10, 0, {}}, {10, 0, {88}}, {10, 0, {}}},
         1.0F,
         1.0F,
         framed({{10, 0, {}}, {10, 0, {88}}, {10, 0, {}}})},
        {"a carried code alone is a zero-length stitch of its own",
         {{10, 0, {}}, {0, 0, {88}}, {10, 0, {}}},
         1.0F,
         1.0F,
         framed({{10, 0, {}}, {0, 0, {}}, {0, 0, {88}}, {10, 0, {}}})},
        {"a two-point run ending at a marker is scaled plain",
         {{20, 10, {}}, {0, 0, {89}}, {20, 10, {}}},
         2.0F,
         2.0F,
         framed({{40, 20, {}}, {0, 0, {}}, {0, 0, {89}}, {40, 20, {}}})},
    };
    for (const SCase& entry : cases) {
        // The whole list is compared, codes included, so an extra, missing or reordered stitch
        // fails as well as a wrong move.
        EXPECT_EQ(recalculate(entry.input, entry.scaleX, entry.scaleY), entry.expected) << entry.name;
    }
}

TEST(StitchRecalcEngine, parametersAreCheckedAndSplittingAtUnitScalesRegenerates)
{
    struct SCase {
        float scaleX;
        float scaleY;
        float spacing;
        float split;
        float expectedX;
        float expectedY;
        float expectedSpacing;
        bool recalculate;
    };
    // Both scales of the second row are out of range and fall back to 1, so nothing is left to
    // recalculate. Splitting at scale 1 raises both scales to 1.01, which turns regeneration on.
    // Spacing is clamped instead, 9 to 4 and 0.01 to 0.1, and a spacing other than 1 is enough to
    // recalculate at unit scales.
    const std::vector<SCase> cases = {
        {1.0F, 1.0F, 1.0F, 0.0F, 1.0F, 1.0F, 1.0F, false},  {3.5F, 0.005F, 1.0F, 0.0F, 1.0F, 1.0F, 1.0F, false},
        {1.0F, 1.0F, 1.0F, 5.0F, 1.01F, 1.01F, 1.0F, true}, {2.0F, 1.0F, 9.0F, 0.0F, 2.0F, 1.0F, 4.0F, true},
        {1.0F, 1.0F, 0.01F, 0.0F, 1.0F, 1.0F, 0.1F, true},
    };
    for (const SCase& entry : cases) {
        // The state record is shared by all cases, so it is reset first to keep one row's values
        // out of the next.
        resetRecalcState();
        setupTuning();
        setupParameters(entry.scaleX, entry.scaleY, entry.spacing, entry.split);
        const RecalcState& state = recalcState();
        EXPECT_EQ(state.scaleX, entry.expectedX);
        EXPECT_EQ(state.scaleY, entry.expectedY);
        EXPECT_EQ(state.satinSpacing, entry.expectedSpacing);
        EXPECT_EQ(state.recalculate, entry.recalculate);
        EXPECT_EQ(state.moveLimit, 127.0F);
        EXPECT_EQ(state.splitEnabled, entry.split > 0.0F);
        // A split of 0 leaves the default length of 12.2 in place, with splitting disabled.
        EXPECT_FLOAT_EQ(state.splitLength, entry.split > 0.0F ? entry.split : 12.2F);
        EXPECT_FLOAT_EQ(state.tuning.averageScale, (state.scaleX + state.scaleY) / 2.0F);
        // 80 degrees in radians, about 1.396.
        EXPECT_FLOAT_EQ(state.tuning.reversalLimit, 80.0F * 0.0174533F);
    }
}

TEST(StitchRecalcEngine, aMovingLastStitchIsFollowedByAZeroLengthEndStitch)
{
    CListProvider provider({{5, -3, {}}});
    resetRecalcState();
    recalcState().provider = &provider;
    float x = 0.0F;
    float y = 0.0F;
    readNextStitch(x, y);
    EXPECT_EQ(x, 5.0F);
    EXPECT_EQ(y, -3.0F);
    // Reading the last real stitch does not yet raise the end flag; only the read after it does.
    EXPECT_FALSE(recalcState().endOfInput);
    readNextStitch(x, y);
    // The second read leaves x and y where they were, which is what makes the end stitch
    // zero-length.
    EXPECT_EQ(x, 5.0F);
    EXPECT_EQ(y, -3.0F);
    EXPECT_TRUE(recalcState().endOfInput);
    const std::int8_t expected[kRecalcCodes] = {11, 99, 10, 0, 0};
    // All kRecalcCodes slots are compared, the zeros included, so a stale code in a later slot
    // fails too.
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), std::begin(recalcState().currentCodes)));
}

TEST(StitchRecalcEngine, tenThousandStitchesOverSeveralWindowsComeOutMoveForMove)
{
    // With a reach of 60 a move is at most 60 * sqrt(2), about 84.9 units, below the limit of 127.
    // No move is split, so the framed input is the exact expectation.
    const Stitches input = walk(10000, 60, 7U);
    EXPECT_EQ(recalculate(input, 1.0F, 1.0F), framed(input));
}

// Recognised runs are rebuilt, so the points move; what holds for any input:
// the output ends at twice the input's end, and no stitch is longer than
// twice the longest input stitch.
TEST(StitchRecalcEngine, atScaleTwoTheOutputEndsAtTwiceTheInputsEndWithNoStitchTooLong)
{
    const Stitches input = walk(10000, 60, 11U);
    const Stitches output = recalculate(input, 2.0F, 2.0F);
    std::int64_t x = 0;
    std::int64_t y = 0;
    double longest = 0.0;
    // Skips the origin and the end stitch. Writing i + 1 < size avoids the unsigned wraparound
    // that size - 1 would have on an empty output.
    for (std::size_t i = 1; i + 1 < output.size(); ++i) {
        x += output[i].dx;
        y += output[i].dy;
        longest = std::max(longest, std::hypot(static_cast<double>(output[i].dx), static_cast<double>(output[i].dy)));
    }
    std::int64_t inputX = 0;
    std::int64_t inputY = 0;
    for (const SStitch& stitch : input) {
        inputX += stitch.dx;
        inputY += stitch.dy;
    }
    // The tolerance of one unit applies to the sum over the whole walk, so rounding errors must be
    // carried along and not pile up from stitch to stitch.
    EXPECT_LE(std::llabs(x - 2 * inputX), 1);
    EXPECT_LE(std::llabs(y - 2 * inputY), 1);
    // The longest possible input move is about 84.9 units; doubled, plus one unit for rounding,
    // the bound is about 170.7.
    EXPECT_LE(longest, 2.0 * 60.0 * std::sqrt(2.0) + 1.0);
    EXPECT_EQ(output.back(), (SStitch{0, 0, {3}}));
}

}  // namespace
}  // namespace recalctest
