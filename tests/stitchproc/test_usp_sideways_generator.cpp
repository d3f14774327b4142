// The sideways motion generator: feed X resolved into the needle steps, the needle kept within the range by feed X, the segments closed and the last remainder balanced through the editor.
#include "CEditorFixture.h"

#include "USP/CSideWayMotionGenerator.h"
#include "USPModel/CElementVector.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using editortest::SSteps;
using editortest::stepsOf;
using USP::AElement;
using USP::CElementRef;
using USP::CElementVector;

// Checks how sideways motion is split between the needle step x and the feed ffx. Each test builds
// a combination in the editor, runs one operation on its actions and reads the steps back from the
// same actions. Some operations go through the editor, which logs its commands, and others go
// straight to the generator, which works on that same editor. Most expected values follow from the
// running sum of the x steps, which is the needle's position after each stitch.
class UspSideWayMotionGeneratorTest : public editortest::CEditorFixture {
protected:
    // One pattern with a segment per entry, of actions with these steps, made
    // the editor's combination; `elements` holds all actions in order.
    void editSegments(const std::vector<std::vector<SSteps>>& segments)
    {
        // Makes the segments with no actions in them; the loop then fills each one with its given
        // steps.
        AElement* root = edit({std::vector<std::int32_t>(segments.size(), 0)});
        // Starts a fresh vector, so a test can edit several times and `elements` holds the actions
        // of the last edit alone.
        elements = CElementVector(&factory());
        for (std::size_t s = 0; s < segments.size(); ++s) {
            AElement* segment = childOf(root, {0, static_cast<std::int32_t>(s)});
            for (const SSteps& step : segments[s]) {
                const CElementRef action = makeAction(step.x, step.ffx, step.y);
                segment->addChild(action);
                // The tree and the vector refer to the same action, so whatever an operation
                // changes through `elements` also changes the combination, and the other way
                // round.
                elements.append(action);
            }
        }
    }
    void editSteps(const std::vector<SSteps>& steps) { editSegments({steps}); }
    std::vector<SSteps> steps() const
    {
        std::vector<SSteps> values;
        for (std::int32_t index = 0; index < elements.size(); ++index) {
            values.push_back(stepsOf(elements.at(index)));
        }
        return values;
    }
    std::vector<float> positionX() const
    {
        std::vector<float> values;
        for (std::int32_t index = 0; index < elements.size(); ++index) {
            values.push_back(elements.at(index)->getX());
        }
        return values;
    }
    std::vector<float> absoluteX() const
    {
        std::vector<float> values;
        for (std::int32_t index = 0; index < elements.size(); ++index) {
            values.push_back(elements.at(index)->getNpx());
        }
        return values;
    }
    // Passes on what the tests vary and fixes the remaining arguments. Without a parameter, the
    // range is the given lower and upper limit alone.
    bool normalize(double lower, double upper, double step, std::uint8_t& changed,
                   const PARI::CParameterRef& parameter = {})
    {
        return editor().normalizeSideWayMotion(elements, changed, parameter, lower, upper, step, 0.0, false, 0.0F);
    }

    CElementVector elements;
    // The base fixture is constructed before this member, so editor() can already be called here.
    USP::CSideWayMotionGenerator generator{editor()};
};

TEST_F(UspSideWayMotionGeneratorTest, resolveFeedXAddsTheFeedToTheNeedleStep)
{
    editSteps({{1.0F, 0.5F, 1.0F}, {-1.0F, 0.25F, 1.0F}});
    // The steps become 1.0 + 0.5 = 1.5 and -1.0 + 0.25 = -0.75, and the absolute positions follow
    // as 1.5 and 1.5 - 0.75 = 0.75. These values are exact in binary, so plain equality holds.
    EXPECT_TRUE(editor().resolveFeedX(elements));
    EXPECT_EQ(steps(), (std::vector<SSteps>{{1.5F, 0.0F, 1.0F}, {-0.75F, 0.0F, 1.0F}}));
    EXPECT_EQ(absoluteX(), (std::vector<float>{1.5F, 0.75F}));
}

TEST_F(UspSideWayMotionGeneratorTest, analyzeAndFixOverallGivesTheSnappedSumsAndExtremes)
{
    editSteps({{1.0F, 0.5F, 1.0F}, {-1.0F, 0.25F, 1.0F}});
    // With true the feed stays apart: the needle steps add up to 1 - 1 = 0 and the feed to 0.5 +
    // 0.25 = 0.75, and the actions are left as they were.
    const auto kept = USP::CSideWayMotionGenerator::analyzeAndFixOverall(elements, true);
    EXPECT_DOUBLE_EQ(kept.sumPos, 0.0);
    EXPECT_DOUBLE_EQ(kept.sumFeed, 0.75);
    EXPECT_EQ(steps(), (std::vector<SSteps>{{1.0F, 0.5F, 1.0F}, {-1.0F, 0.25F, 1.0F}}));

    // With false the feed is folded into the needle first. The running positions are then 1.5 and
    // 0.75, which give the extremes; the starting position 0 does not count, or the minimum would
    // be 0.
    const auto resolved = USP::CSideWayMotionGenerator::analyzeAndFixOverall(elements, false);
    EXPECT_DOUBLE_EQ(resolved.sumPos, 0.75);
    EXPECT_DOUBLE_EQ(resolved.sumFeed, 0.0);
    EXPECT_DOUBLE_EQ(resolved.min, 0.75);
    EXPECT_DOUBLE_EQ(resolved.max, 1.5);

    // With no stitch to measure, the minimum lies above the maximum, so a caller must not take the
    // two for a real range.
    CElementVector empty(&factory());
    const auto none = USP::CSideWayMotionGenerator::analyzeAndFixOverall(empty, false);
    EXPECT_DOUBLE_EQ(none.min, 1000.0);
    EXPECT_DOUBLE_EQ(none.max, -1000.0);
}

TEST_F(UspSideWayMotionGeneratorTest, normalizeWithinTheRangeOnlyResolvesTheFeedX)
{
    struct SCase {
        const char* what;
        std::vector<SSteps> given;
        std::vector<SSteps> expected;
    };
    const std::vector<SCase> cases = {
        {"no feed",
         {{1.0F, 0.0F, 1.0F}, {2.0F, 0.0F, 1.0F}, {-3.0F, 0.0F, 1.0F}},
         {{1.0F, 0.0F, 1.0F}, {2.0F, 0.0F, 1.0F}, {-3.0F, 0.0F, 1.0F}}},
        {"feed moved into the needle step",
         {{1.0F, 0.5F, 1.0F}, {2.0F, 0.0F, 1.0F}, {-3.0F, -0.5F, 1.0F}},
         {{1.5F, 0.0F, 1.0F}, {2.0F, 0.0F, 1.0F}, {-3.5F, 0.0F, 1.0F}}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.what);
        editSteps(item.given);
        // A value the call would not write itself, so that finding it again proves `changed` was
        // left alone. A caller therefore has to initialise the flag before the call.
        std::uint8_t changed = 7;
        EXPECT_TRUE(normalize(-4.5, 4.5, 1.0, changed));
        EXPECT_EQ(changed, 7) << "not written";
        EXPECT_EQ(steps(), item.expected);
        // The absolute positions must be brought up to date as well: 1.0 + 2.0 = 3.0 in the first
        // case, 1.5 + 2.0 = 3.5 in the second.
        EXPECT_FLOAT_EQ(elements.at(1)->getNpx(), item.expected[0].x + item.expected[1].x);
    }
    EXPECT_TRUE(log.empty()) << "nothing to balance";
}

TEST_F(UspSideWayMotionGeneratorTest, normalizeMovesTheOvershootIntoFeedX)
{
    struct SCase {
        const char* what;
        double step;
        SSteps third;
    };
    const std::vector<SCase> cases = {
        // -3.2 at the third stitch: one step of 0.5 brings it back to -2.7.
        {"a step within the range", 0.5, {-0.7F, -0.5F, 1.0F}},
        // A step wider than the range: the stitch's whole overshoot.
        {"a step wider than the range", 7.0, {0.0F, -0.2F, 1.0F}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.what);
        // The needle runs through -1, -2, -3.2 and 0, so the third stitch alone leaves the range
        // of -3 to 3, by 0.2.
        editSteps({{-1.0F, 0.0F, 1.0F}, {-1.0F, 0.0F, 1.0F}, {-1.2F, 0.0F, 1.0F}, {3.2F, 0.0F, 1.0F}});
        std::uint8_t changed = 0;
        EXPECT_TRUE(normalize(-3.0, 3.0, item.step, changed));
        EXPECT_EQ(changed, 1);
        const SSteps third = stepsOf(elements.at(2));
        // For the step of 0.5 the needle moves -1.2 + 0.5 = -0.7 and the feed takes the -0.5, so
        // the third stitch still travels -1.2 in all.
        EXPECT_NEAR(third.x, item.third.x, 1e-5);
        EXPECT_NEAR(third.ffx, item.third.ffx, 1e-5);
        EXPECT_FLOAT_EQ(third.y, 1.0F);
        double running = 0.0;
        double needle = 0.0;
        for (std::int32_t index = 0; index < elements.size(); ++index) {
            needle += elements.at(index)->getX();
            // Widening the first operand makes the whole sum run in double, so float rounding does
            // not pile up over the stitches.
            running += static_cast<double>(elements.at(index)->getX()) + elements.at(index)->getFfx();
            EXPECT_GE(needle, -3.0 - 0.06) << "needle within the range at " << index;
            EXPECT_LE(needle, 3.0 + 0.06) << "needle within the range at " << index;
        }
        EXPECT_NEAR(needle, 0.0, 0.0005) << "the needle closes";
        // 6.0 is the width of the range from -3 to 3. The combined sum of needle and feed is
        // checked just for the step that fits into it.
        if (item.step < 6.0) {
            EXPECT_NEAR(running, 0.0, 1e-5) << "needle and feed together keep the pattern's motion";
        }
    }
}

TEST_F(UspSideWayMotionGeneratorTest, normalizeWithoutStepScalesTheMotionIntoTheRangeAndCentresIt)
{
    editSteps({{4.0F, 0.0F, 1.0F}, {4.0F, 0.0F, 1.0F}, {-8.0F, 0.0F, 1.0F}});
    std::uint8_t changed = 0;
    // The positions 4, 8, 0 span 8 and must fit into 6, so the steps shrink by 0.75 to 3, 3, -6.
    // Centring takes 3 off the first step, and the last one becomes -3 so that the needle, at 0
    // and then 3, ends at 0 again.
    EXPECT_TRUE(normalize(-3.0, 3.0, 0.0, changed));
    EXPECT_EQ(positionX(), (std::vector<float>{0.0F, 3.0F, -3.0F}));

    editSteps({{1.0F, 0.0F, 1.0F}, {1.0F, 0.0F, 1.0F}});
    EXPECT_FALSE(normalize(-5.0, -3.0, 0.0, changed)) << "the range lies wholly below the motion";
}

TEST_F(UspSideWayMotionGeneratorTest, normalizeTakesTheNarrowerRangeOfTheParameter)
{
    const PARI::CParameterRef sewable(
        new PARI::CParameter(7, new PARI::CVariant(2.0F), new PARI::CVariant(-1.0F), new PARI::CVariant(1.0F)));
    editSteps({{2.0F, 0.0F, 1.0F}, {-2.0F, 0.0F, 1.0F}});
    std::uint8_t changed = 0;
    // This call goes without the parameter. The positions 2 and 0 already lie within the range, so
    // the steps stay as they are.
    EXPECT_TRUE(normalize(-4.5, 4.5, 0.0, changed)) << "within the machine's range";
    EXPECT_EQ(positionX(), (std::vector<float>{2.0F, -2.0F}));

    editSteps({{6.0F, 0.0F, 1.0F}, {-6.0F, 0.0F, 1.0F}});
    // The parameter's limits of -1 and 1 are narrower than the range of 4.5 either way, so they
    // count. The positions 6 and 0 span 6 and shrink to a span of 2, which makes the first step 2;
    // centring takes off 1, and the last step of -1 closes.
    EXPECT_TRUE(normalize(-4.5, 4.5, 0.0, changed, sewable));
    EXPECT_EQ(positionX(), (std::vector<float>{1.0F, -1.0F})) << "scaled into [-1, 1], centred";
}

TEST_F(UspSideWayMotionGeneratorTest, normalizeEndsWithinItsPassesOnALongRunPastTheRange)
{
    // Sixty stitches climbing 0.2 each run 3 mm past a range of 9 mm.
    std::vector<SSteps> climb(60, SSteps{0.2F, 0.0F, 1.0F});
    // Sixty steps of 0.2 climb to 12, and this one brings the sum back to 0. Unlimited, the needle
    // would pass 4.5 at the twenty-third stitch, at 4.6.
    climb.push_back({-12.0F, 0.0F, 1.0F});
    editSteps(climb);
    std::uint8_t changed = 0;
    const bool answer = normalize(-4.5, 4.5, 1.08, changed);
    EXPECT_TRUE(answer);
    EXPECT_EQ(changed, 1);
    double needle = 0.0;
    double motion = 0.0;
    for (std::int32_t index = 0; index < elements.size(); ++index) {
        needle += elements.at(index)->getX();
        motion += static_cast<double>(elements.at(index)->getX()) + elements.at(index)->getFfx();
        EXPECT_LE(std::fabs(needle), 4.5 + 0.06) << "at " << index;
    }
    // What the needle could not travel has gone into the feed, so the two together still end where
    // the given steps did.
    EXPECT_NEAR(motion, 0.0, 1e-4);
}

TEST_F(UspSideWayMotionGeneratorTest, limitLeavesAMotionWithinTheWidthAndClosesOneBeyondIt)
{
    editSegments({{{-2.0F, 0.0F, 1.0F}, {3.0F, 0.0F, 1.0F}}, {{3.0F, 0.0F, 1.0F}, {-4.0F, 0.0F, 1.0F}}});
    // The positions are -2, 1, 4 and 0, all within 4.5 either way. True means that nothing had to
    // be altered; the first segment may then end at 1 without being closed.
    EXPECT_TRUE(generator.limitSideWayMotion(elements, {}, 9.0));
    EXPECT_EQ(positionX(), (std::vector<float>{-2.0F, 3.0F, 3.0F, -4.0F}));

    // Running sums -2, -5, -1, 3, 2.
    editSegments(
        {{{-2.0F, 0.0F, 1.0F}, {-3.0F, 0.0F, 1.0F}}, {{4.0F, 0.0F, 1.0F}, {4.0F, 0.0F, 1.0F}, {-1.0F, 0.0F, 1.0F}}});
    // The span of 8 would fit into 9, but -5 lies past half the width on its side. False goes with
    // altered steps here, not with a failure that leaves them alone.
    EXPECT_FALSE(generator.limitSideWayMotion(elements, {}, 9.0));
    // The second step turns into 2 to close the first segment. The third action keeps its old
    // position of -1, now reached from 0, so its step changes from 4 to -1. The position 3 follows
    // as before, and the last step of -3 closes the run.
    EXPECT_EQ(positionX(), (std::vector<float>{-2.0F, 2.0F, -1.0F, 4.0F, -3.0F}));
    EXPECT_FLOAT_EQ(elements.at(1)->getNpx(), 0.0F) << "the first segment closes";
    EXPECT_FLOAT_EQ(elements.at(2)->getNpx(), -1.0F) << "the next starts afresh";
    EXPECT_FLOAT_EQ(elements.at(4)->getNpx(), 0.0F) << "the run closes";
}

TEST_F(UspSideWayMotionGeneratorTest, limitWithAPositionParameterShiftsTheFirstStep)
{
    // Running sums 1, 6, 0: a range of 6 in a width of 4.
    editSteps({{1.0F, 0.0F, 1.0F}, {5.0F, 0.0F, 1.0F}, {-6.0F, 0.0F, 1.0F}});
    // A position of 0 drops the second term of the formula below, leaving a plain shift by half
    // the range.
    const PARI::CParameterRef position(new PARI::CParameter(7, new PARI::CVariant(0.0F)));
    EXPECT_FALSE(generator.limitSideWayMotion(elements, position, 4.0));
    // -range / 2 - 0 * (width - range) / 2 = -3 on the first step; the last closes.
    EXPECT_EQ(positionX(), (std::vector<float>{-2.0F, 5.0F, -3.0F}));
    // The motion is shifted and not scaled: the middle step is still 5, and the positions run from
    // -2 to 3.
    EXPECT_EQ(absoluteX(), (std::vector<float>{-2.0F, 3.0F, 0.0F}));
}

TEST_F(UspSideWayMotionGeneratorTest, adjustBalancesTheRemainderOnTheLastStitchThroughTheEditor)
{
    editSteps({{1.0F, 0.0F, 1.0F}, {-0.9996F, 0.0F, 1.0F}});
    // An arbitrary mark: `sum` is written when there is a remainder to balance, so finding -9
    // again shows that the call had none.
    double sum = -9.0;
    EXPECT_TRUE(editor().adjustSideWayMotion(elements, sum));
    EXPECT_DOUBLE_EQ(sum, -9.0) << "0.0004 snaps to 0: no command";
    EXPECT_TRUE(log.empty());

    editSteps({{1.0F, 0.0F, 1.0F}, {1.0F, 0.0F, 1.0F}, {-1.5F, 0.0F, 2.0F}});
    // The steps add up to 1 + 1 - 1.5 = 0.5. The last stitch takes the opposite, -1.5 - 0.5 = -2,
    // and keeps its y of 2.
    EXPECT_TRUE(editor().adjustSideWayMotion(elements, sum));
    EXPECT_DOUBLE_EQ(sum, 0.5);
    // The balancing first selects the last stitch and then moves it, each as an editor command.
    // The selection remains afterwards, as the check below shows.
    EXPECT_EQ(log,
              (std::vector<std::string>{"first applied select element 1", "first applied track point selection 1"}));
    EXPECT_EQ(steps(), (std::vector<SSteps>{{1.0F, 0.0F, 1.0F}, {1.0F, 0.0F, 1.0F}, {-2.0F, 0.0F, 2.0F}}));
    ASSERT_EQ(editor().getSelection().size(), 1);
    EXPECT_EQ(editor().getSelection().at(0), elements.at(2));

    CElementVector empty(&factory());
    // An empty vector answers false, unlike a motion that needs no balancing, which answers true.
    EXPECT_FALSE(editor().adjustSideWayMotion(empty, sum));

    // Without an edited combination the remainder stays, and nothing reports.
    log.clear();
    editor().reset();
    // The vector still holds the actions after the editor's reset, so the last step can be set
    // back from -2 to -1.5. That restores a remainder of 0.5, which now has to stay untouched.
    elements.at(2)->setX(-1.5F);
    sum = -9.0;
    EXPECT_TRUE(editor().adjustSideWayMotion(elements, sum));
    EXPECT_DOUBLE_EQ(sum, -9.0);
    EXPECT_FLOAT_EQ(elements.at(2)->getX(), -1.5F);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(errors.lines.empty());
}

}  // namespace
