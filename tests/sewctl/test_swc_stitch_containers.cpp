// The stitch pictures of a combination: storing stitches, extents, bounding box, copies and rescaling.
#include "SWCI/CSewCombinationStitches.h"

#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using SWCI::CSewCombinationStitches;
using SWCI::CSewCombinationStitchesRef;
using SWCI::CSewPatternStitches;
using SWCI::CSewPatternStitchesRef;
using SWCI::CSewSegmentStitches;
using SWCI::CSewSegmentStitchesRef;
using SWCI::CSewStitch;

using Steps = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The helpers are static and keep no state, so each test builds its own picture and may change it
// freely.
class SwcStitchContainers : public testsupport::CConsoleTraceTest {
protected:
    // A picture of one pattern whose segments hold the steps, each with its repeat count.
    static CSewCombinationStitchesRef makePicture(const std::vector<std::pair<std::int32_t, Steps>>& segments)
    {
        // The reference is counted and returned by value, so the picture lives as long as a caller
        // holds it.
        CSewCombinationStitchesRef picture(new CSewCombinationStitches);
        const PARI::CReadParamSet noParameters;
        // The picture holds the new pattern. The raw pointer is for filling it here and must not
        // outlive the picture.
        CSewPatternStitches* pattern = picture->addPattern(0, 1, noParameters, "P");
        std::int32_t index = 0;
        for (const auto& [repeat, steps] : segments) {
            // The index counts every entry of the list, also one with repeat 0, so a segment's
            // index is its place in the test's table.
            CSewSegmentStitches* segment = pattern->addSegment(index++, repeat, "S");
            for (const auto& [x, y] : steps) {
                // The arguments are step X, step Y, balance X, balance Y, move flag, in-range
                // flag, command flag and finalize flag. These stitches are plain ones: in range,
                // with no balance and no move.
                segment->addStitch(x, y, 0, 0, 0, 1, 0, 0);
            }
        }
        return picture;
    }

    // The counted reference keeps the pattern alive even after the picture drops it, which the
    // test of clear() needs.
    static CSewPatternStitchesRef firstPattern(const CSewCombinationStitches& picture)
    {
        // getPatternIterator must set the iterator to the beginning before getNextPattern can use
        // it.
        CSewCombinationStitches::CPatternIterator it;
        picture.getPatternIterator(it);
        CSewPatternStitchesRef pattern;
        picture.getNextPattern(it, pattern);
        return pattern;
    }

    // Flattens the Y steps of the first pattern, segment after segment, without applying repeats.
    // The picture must hold a pattern, because the reference is used without a check.
    static std::vector<std::int32_t> stepsY(const CSewCombinationStitches& picture)
    {
        std::vector<std::int32_t> result;
        // The named reference holds the pattern for the whole walk, so the segments read below
        // cannot go away in between.
        const CSewPatternStitchesRef pattern = firstPattern(picture);
        CSewPatternStitches::CSegmentIterator segments;
        pattern->getSegmentIterator(segments);
        CSewSegmentStitchesRef segment;
        while (pattern->getNextSegment(segments, segment)) {
            CSewSegmentStitches::CStitchIterator stitches;
            segment->getStitchIterator(stitches);
            // A null pointer marks the end of the segment. A stitch with step 0 would still be
            // returned, so the pointer and not the value ends the loop.
            while (const CSewStitch* stitch = segment->getNextStitch(stitches)) {
                result.push_back(stitch->stepY);
            }
        }
        return result;
    }
};

TEST_F(SwcStitchContainers, emptyStitch_isDroppedUnlessItMoves)
{
    CSewSegmentStitchesRef segment(new CSewSegmentStitches(0, 1, "S"));
    // Zero steps and balances, command flag 1, no move: nothing stored.
    segment->addStitch(0, 0, 0, 0, 0, 0, 1, 0);
    EXPECT_EQ(segment->getStitchCount(), 0);
    // The same with move flag 1 is a stitch.
    segment->addStitch(0, 0, 0, 0, 1, 0, 1, 0);
    // A balance alone makes it a stitch too.
    segment->addStitch(0, 0, 0, 3, 0, 0, 0, 0);
    // Three calls leave two stitches: the dropped one takes up no place, so the first stitch read
    // below is the one with the move flag.
    EXPECT_EQ(segment->getStitchCount(), 2);
    CSewSegmentStitches::CStitchIterator it;
    segment->getStitchIterator(it);
    const CSewStitch* first = segment->getNextStitch(it);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->moveFlag, 1);
    EXPECT_EQ(first->commandFlag, 1);
    const CSewStitch* second = segment->getNextStitch(it);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->balanceY, 3);
    // The end is reported as null, not by repeating the last stitch.
    EXPECT_EQ(segment->getNextStitch(it), nullptr);
}

TEST_F(SwcStitchContainers, newContainers_holdTheirDefaults)
{
    CSewCombinationStitchesRef picture(new CSewCombinationStitches);
    EXPECT_EQ(picture->getTitle(), "(undefined)");
    EXPECT_EQ(std::string(picture->getClassName()), "CSewCombinationStitches");
    EXPECT_TRUE(picture->isModifiable());
    EXPECT_DOUBLE_EQ(picture->getScaleY(), 1.0);
    // The values start at -1 so that a getter that wrote nothing would fail the check for 0.
    std::int32_t x = -1;
    std::int32_t y = -1;
    picture->getStartPosition(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // Queries on an empty picture.
    EXPECT_EQ(picture->getSegmentStitchCount(0, 0), 0);
    EXPECT_FALSE(picture->rescalePattern(0, 2.0));
    // With no stitches the box shrinks to the start position: minimum and maximum are both (5,
    // -7), and the origin is not included.
    picture->setStartPosition(5, -7);
    std::int32_t minX = 0;
    std::int32_t minY = 0;
    std::int32_t maxX = 0;
    std::int32_t maxY = 0;
    picture->getBoundingBox(minX, minY, maxX, maxY);
    EXPECT_EQ((std::vector<std::int32_t>{minX, minY, maxX, maxY}), (std::vector<std::int32_t>{5, -7, 5, -7}));
}

TEST_F(SwcStitchContainers, patternType_isFourWithoutTheParameter)
{
    PARI::CReadParamSet parameters;
    // Built while the set is still empty, so it has to fall back to the default type.
    CSewPatternStitchesRef plain(new CSewPatternStitches(0, 1, parameters, "P"));
    EXPECT_EQ(plain->getPatternType(), CSewPatternStitches::kDefaultPatternType);
    // The pattern type is the value of parameter 59. The set is extended only after the plain
    // pattern has been checked.
    parameters.addParameter(PARI::CParameterRef(new PARI::CParameter(59, new PARI::CVariant(std::int32_t{44}))));
    CSewPatternStitchesRef typed(new CSewPatternStitches(0, 1, parameters, "P"));
    EXPECT_EQ(typed->getPatternType(), 44);
}

// One row of the extent table: the segments as makePicture takes them, and the width (X) and
// length (Y) expected from them.
struct SExtentCase {
    const char* name;
    std::vector<std::pair<std::int32_t, Steps>> segments;
    std::int32_t width;
    std::int32_t length;
};

TEST_F(SwcStitchContainers, extent_walksRepeatsFromTheFirstStitch)
{
    // The extent is the highest minus the lowest running sum, counted from the first stitch and
    // not from the origin. Repeated segment: 3000 - 1000 = 2000. Skipped segment: X runs 0, 500,
    // 300 and the closing 4000 is left out, giving 500; Y runs 100, 200, 250, -50, giving 300.
    // Last row: X runs 700, 800 and its closing -50 is left out, giving 100; Y runs 700, 800, 810,
    // giving 110.
    const std::vector<SExtentCase> cases = {
        {"empty pattern", {}, 0, 0},
        // 1000, 1000, 2000, 2000, 3000, 3000: the last stitch of each walk
        // has its X ignored.
        {"one segment three times", {{3, {{1000, 0}, {1000, 0}}}}, 2000, 0},
        // The segment with repeat 0 is skipped; the closing X belongs to the
        // pattern's last segment only.
        {"skipped segment",
         {{1, {{0, 100}, {500, 100}}}, {0, {{9000, 9000}}}, {1, {{-200, 50}, {4000, -300}}}},
         500,
         300},
        {"first stitch starts the sums", {{1, {{700, 700}, {100, 100}, {-50, 10}}}}, 100, 110},
    };
    for (const SExtentCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CSewCombinationStitchesRef picture = makePicture(c.segments);
        // Starting at -1 makes the empty pattern prove that zeros are really written.
        std::int32_t width = -1;
        std::int32_t length = -1;
        firstPattern(*picture)->getExtent(width, length);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(length, c.length);
    }
}

TEST_F(SwcStitchContainers, boundingBox_walksEverySegmentOnceFromTheStart)
{
    // The repeat-0 segment still counts; repeats are not applied.
    const CSewCombinationStitchesRef picture =
        makePicture({{3, {{1000, 0}, {1000, 0}}}, {0, {{0, -500}, {-3000, 200}}}});
    // From (100, 100) X runs 1100, 2100, 2100, -900 and Y runs 100, 100, -400, -200. Unlike in the
    // extent, the closing X step of -3000 counts, and it gives the minimum of -900. With the three
    // repeats applied X would have reached 6100.
    picture->setStartPosition(100, 100);
    std::int32_t minX = 0;
    std::int32_t minY = 0;
    std::int32_t maxX = 0;
    std::int32_t maxY = 0;
    picture->getBoundingBox(minX, minY, maxX, maxY);
    EXPECT_EQ((std::vector<std::int32_t>{minX, minY, maxX, maxY}), (std::vector<std::int32_t>{-900, -400, 2100, 100}));
}

TEST_F(SwcStitchContainers, segmentStitchCount_isZeroOutsideThePicture)
{
    const CSewCombinationStitchesRef picture = makePicture({{1, {{1, 1}, {2, 2}}}, {1, {{3, 3}}}});
    EXPECT_EQ(picture->getSegmentStitchCount(0, 0), 2);
    EXPECT_EQ(picture->getSegmentStitchCount(0, 1), 1);
    // An index one past the last segment, a missing pattern and a negative pattern index all
    // answer 0, so callers can ask without checking the range first.
    EXPECT_EQ(picture->getSegmentStitchCount(0, 2), 0);
    EXPECT_EQ(picture->getSegmentStitchCount(1, 0), 0);
    EXPECT_EQ(picture->getSegmentStitchCount(-1, 0), 0);
}

TEST_F(SwcStitchContainers, rescale_appliesTheFactorToTheStoredScale)
{
    CSewSegmentStitchesRef segment(new CSewSegmentStitches(0, 1, "S"));
    segment->addStitch(0, 3, 0, 0, 0, 0, 0, 0);
    segment->addStitch(0, -3, 0, 0, 0, 0, 0, 0);
    // A segment takes a plain factor. 3 * 0.5 = 1.5 becomes 1 and -1.5 becomes -1: the fraction is
    // cut off towards zero, so small steps lose length and the change can't be undone exactly.
    EXPECT_TRUE(segment->rescaleY(0.5));
    CSewSegmentStitches::CStitchIterator it;
    segment->getStitchIterator(it);
    EXPECT_EQ(segment->getNextStitch(it)->stepY, 1);
    EXPECT_EQ(segment->getNextStitch(it)->stepY, -1);

    // A picture takes the new absolute scale instead of a factor and multiplies by new scale /
    // stored scale: first 2.0 / 1.0, then 1.0 / 2.0.
    const CSewCombinationStitchesRef picture = makePicture({{1, {{0, 1000}, {0, -400}}}});
    EXPECT_TRUE(picture->rescalePattern(0, 2.0));
    EXPECT_EQ(stepsY(*picture), (std::vector<std::int32_t>{2000, -800}));
    EXPECT_DOUBLE_EQ(picture->getScaleY(), 2.0);
    // Relative to the scale stored: back to 1.0 halves.
    EXPECT_TRUE(picture->rescalePattern(0, 1.0));
    EXPECT_EQ(stepsY(*picture), (std::vector<std::int32_t>{1000, -400}));
    // Only pattern 0 exists, so there is nothing to rescale and the answer is false.
    EXPECT_FALSE(picture->rescalePattern(1, 3.0));
}

TEST_F(SwcStitchContainers, rescale_withStoredScaleZero_keepsSteps)
{
    const CSewCombinationStitchesRef picture = makePicture({{1, {{0, 1000}}}});
    // A stored scale of 0 gives no usable ratio. The call still answers true, but it leaves both
    // the steps and the stored scale as they were.
    picture->setScaleY(0.0);
    EXPECT_TRUE(picture->rescalePattern(0, 2.0));
    EXPECT_EQ(stepsY(*picture), (std::vector<std::int32_t>{1000}));
    EXPECT_DOUBLE_EQ(picture->getScaleY(), 0.0);
}

TEST_F(SwcStitchContainers, rescale_notModifiable_changesNothing)
{
    const CSewCombinationStitchesRef picture = makePicture({{1, {{0, 1000}}}});
    picture->setModifiable(false);
    // The refusal shows in the return value, in contrast to the stored scale of 0, where the steps
    // also stay but the answer is true.
    EXPECT_FALSE(picture->rescalePattern(0, 2.0));
    EXPECT_EQ(stepsY(*picture), (std::vector<std::int32_t>{1000}));
}

TEST_F(SwcStitchContainers, copyTo_sharesPatterns_andARescaleLeavesTheCopyUnchanged)
{
    const CSewCombinationStitchesRef picture = makePicture({{1, {{0, 1000}}}});
    picture->setStartPosition(10, 20);
    picture->setScaleY(1.0);
    const CSewCombinationStitchesRef copy(new CSewCombinationStitches);
    copy->setTitle("screen copy");
    // Copying a picture onto itself must leave it usable; the title set above is still there
    // afterwards.
    copy->copyTo(*copy);
    picture->copyTo(*copy);
    EXPECT_EQ(copy->getPatternCount(), 1);
    // The title belongs to the target and is not copied, while the start position and the patterns
    // are.
    EXPECT_EQ(copy->getTitle(), "screen copy");
    std::int32_t x = 0;
    std::int32_t y = 0;
    copy->getStartPosition(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    // Both pictures refer to the same pattern object; no stitches were duplicated.
    EXPECT_EQ(firstPattern(*copy).get(), firstPattern(*picture).get());

    // A reader still holding a segment of the copy sees it unchanged too.
    CSewPatternStitches::CSegmentIterator segments;
    // This reference and the held segment stand for a reader in the middle of a walk while the
    // picture is rescaled.
    const CSewPatternStitchesRef sharedPattern = firstPattern(*copy);
    sharedPattern->getSegmentIterator(segments);
    CSewSegmentStitchesRef heldSegment;
    ASSERT_TRUE(sharedPattern->getNextSegment(segments, heldSegment));

    // The pattern is shared, so the picture has to give itself a new one with the scaled steps;
    // scaling the shared one would also change the copy.
    EXPECT_TRUE(picture->rescalePattern(0, 3.0));
    EXPECT_EQ(stepsY(*picture), (std::vector<std::int32_t>{3000}));
    EXPECT_EQ(stepsY(*copy), (std::vector<std::int32_t>{1000}));
    CSewSegmentStitches::CStitchIterator it;
    heldSegment->getStitchIterator(it);
    EXPECT_EQ(heldSegment->getNextStitch(it)->stepY, 1000);

    // The copy's own rescale with no other holder changes it in place.
    EXPECT_TRUE(copy->rescalePattern(0, 2.0));
    // 1000 * 2.0 / 1.0 = 2000: the copy has its own stored scale, which the picture's change to
    // 3.0 did not touch.
    EXPECT_EQ(stepsY(*copy), (std::vector<std::int32_t>{2000}));
}

TEST_F(SwcStitchContainers, clear_releasesPatterns_andIteratorsEnd)
{
    const CSewCombinationStitchesRef picture = makePicture({{1, {{5, 5}}}});
    CSewPatternStitchesRef held = firstPattern(*picture);
    picture->clear();
    EXPECT_EQ(picture->getPatternCount(), 0);
    // The one reference left is the test's own, so clear() gave up the picture's.
    EXPECT_EQ(held->getReferenceCount(), 1);
    CSewCombinationStitches::CPatternIterator it;
    picture->getPatternIterator(it);
    // At the end the iterator also empties the reference passed in, so a caller can't go on using
    // the pattern of an earlier step.
    EXPECT_FALSE(picture->getNextPattern(it, held));
    EXPECT_EQ(held.get(), nullptr);
}

}  // namespace
