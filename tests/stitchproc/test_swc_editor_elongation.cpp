// The elongation editors: stretching by one factor and by X and Y factors (satin and subdivision), elongation and density over a combination, and elongation by a whole factor.
#include "CPlainUserCB.h"
#include "CProcessorFixture.h"
#include "SwcEditorTestSupport.h"

#include "USP/CSwcEditorElongationAndDensity.h"
#include "USP/CSwcEditorElongationByIntegerOnly.h"
#include "USPModel/CElementVector.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/CPattern.h"

#include "PARI/CRwParamSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using namespace swceditortest;
using USP::CElementRef;

// One stitch as a move relative to the stitch before: x across and y as feed. The sideways feed is
// a separate value of an action, and the builders here leave it at 0.
struct SStitch {
    float x;
    float y;
};

using SPattern = std::vector<std::vector<SStitch>>;

// Answers that the machine has a needle bar clutch, which lets one-factor subdivision leave
// sub-stitches longer than the feed range.
class CClutchUser : public testsupport::CPlainUserCB {
public:
    bool hasNeedleBarClutch() override { return true; }
};

class SwcElongationTest : public CSwcEditorFixture {
protected:
    void TearDown() override
    {
        // The holder keeps a plain pointer to clutchUser, which is a member of this fixture and is
        // destroyed before the base class. The pointer is cleared while both still exist.
        holder.setItsIUniversalSewingProcessorUserCB(nullptr);
        CSwcEditorFixture::TearDown();
    }

    // One pattern per entry, each with segments of the given stitches, as
    // the editor's combination; sources are copies of the stitches.
    CElementRef editPatterns(const std::vector<SPattern>& patterns, bool withSources = true)
    {
        CElementRef root(factory().createCombination());
        for (const SPattern& pattern : patterns) {
            CElementRef patternElement(factory().createPattern());
            for (const std::vector<SStitch>& stitches : pattern) {
                CElementRef segment(factory().createSegment());
                for (const SStitch& stitch : stitches) {
                    segment->addChild(makeAction(stitch.x, 0.0F, stitch.y));
                }
                patternElement->addChild(segment);
            }
            root->addChild(patternElement);
        }
        // The tree editor gets the combination before the copies are made; the editors under test
        // look their patterns up there.
        editor().setCombination(root);
        for (std::int32_t p = 0; withSources && p < root->getChildCount(); ++p) {
            for (std::int32_t s = 0; s < root->getChild(p)->getChildCount(); ++s) {
                // The copies are the sources an elongation starts from. Changing a child
                // afterwards does not change its source, which is how the tests spoil a stitch and
                // then expect it restored.
                static_cast<USP::CSegment*>(childOf(root.get(), {p, s}))->makeActionCopies();
            }
        }
        return root;
    }
    CElementRef editSegment(const std::vector<SStitch>& stitches)
    {
        const CElementRef root = editPatterns({{stitches}});
        // Returns the segment alone; patternOf() leads back up to its pattern.
        return CElementRef(childOf(root.get(), {0, 0}));
    }
    static CElementRef patternOf(const CElementRef& segment) { return CElementRef(segment->getOwner()); }
    std::unique_ptr<USP::CSwcEditorElongationAndDensity> makeDensityEditor()
    {
        return std::make_unique<USP::CSwcEditorElongationAndDensity>(&stitchManager().getCurrentSupplier(),
                                                                     &stitchManager(), manager);
    }
    std::unique_ptr<USP::CSwcEditorElongationByIntegerOnly> makeIntegerEditor()
    {
        return std::make_unique<USP::CSwcEditorElongationByIntegerOnly>(&stitchManager().getCurrentSupplier(),
                                                                        &stitchManager(), manager);
    }
    static float sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0F); }
    static void expectStitches(const CElementRef& segment, const std::vector<SStitch>& expected)
    {
        // The count is asserted first so that the loop cannot ask for a child past the end. The
        // values compared are the relative moves, not absolute positions.
        ASSERT_EQ(segment->getChildCount(), static_cast<std::int32_t>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(segment->getChild(static_cast<std::int32_t>(i))->getX(), expected[i].x, 1e-5);
            EXPECT_NEAR(segment->getChild(static_cast<std::int32_t>(i))->getY(), expected[i].y, 1e-5);
        }
    }
    // A satin column of `count` sources: (0, 0), then stitches across and
    // back of `width` with the feed `feed` each.
    static std::vector<SStitch> satinColumn(std::int32_t count, float width, float feed)
    {
        // `count` includes the starting point, so the column is (count - 1) * feed long: 9 sources
        // with feed 1.25 give 10 mm. An odd count makes an even number of crossings and ends at X
        // 0, an even count ends at `width`.
        std::vector<SStitch> stitches{{0.0F, 0.0F}};
        for (std::int32_t i = 1; i < count; ++i) {
            stitches.push_back({i % 2 == 1 ? width : -width, feed});
        }
        return stitches;
    }

    // The processor's `SEW_STITCH_DENSITY` link: 0.2, from 0.05 to `upper`.
    PARI::CParameterRef setDensityLink(float upper)
    {
        PARI::CRwParamSet inputs;
        // The parameter is built from value, lower bound and upper bound. Preparing the links
        // makes the processor take it over, and the link returned is the processor's own, so a
        // test can read from it what an editor wrote.
        inputs.insertParameter(
            PARI::CParameterRef(new PARI::CParameter(Param::SEW_STITCH_DENSITY, new PARI::CVariant(0.2F),
                                                     new PARI::CVariant(0.05F), new PARI::CVariant(upper))));
        const PARI::CRwParamSet outputs;
        manager.getMachineDefaultFactory()->setMachineDefaults(inputs, outputs);
        processor().prepareLinks(false);
        return processor().getParameter(Param::SEW_STITCH_DENSITY);
    }

    // Handed to the holder by address, so it has to live as long as the test body; TearDown()
    // takes it back.
    CClutchUser clutchUser;
};

// ---- One factor ----

TEST_F(SwcElongationTest, oneFactorWithoutSizeFactorRebuildsEverySegmentFromItsSources)
{
    // The pattern has no size factor, so nothing is stretched and the sources are put back. The
    // sideways feed of 0.5 on source 1 is folded into X, 1 + 0.5 = 1.5, and the stitch's own
    // sideways feed becomes 0. The spoilt X of 9 returns to 2.
    const CElementRef segment = editSegment({{0, 0}, {1, 2}, {2, 2}});
    asSegment(segment).getWorkingAction(1)->setFfx(0.5F);
    segment->getChild(2)->setX(9.0F);
    const auto swc = makeDensityEditor();
    swc->chooseStrategy(patternOf(segment));

    EXPECT_TRUE(swc->getOneDimension().elongateAllSegments(patternOf(segment), 0));

    expectStitches(segment, {{0, 0}, {1.5F, 2}, {2, 2}});
    EXPECT_EQ(segment->getChild(1)->getFfx(), 0.0F);
}

// With factor 2.5 a feed of 2 becomes 5, laid as two stitches of 2.5. A feed of 4.8 becomes 12:
// two halves of 6 exceed the range of 5, so without a clutch it takes three of 4. X is divided but
// not stretched, so its sum stays 3.5.
TEST_F(SwcElongationTest, oneFactorSubdivisionSplitsStretchedStitchesWithinTheMachineRange)
{
    const auto swc = makeDensityEditor();
    // The expected counts below rest on this feed limit, so it is checked before they are.
    ASSERT_DOUBLE_EQ(swc->getHelper().getMaxY(), 5.0);
    struct SCase {
        const char* what;
        bool clutch;
        std::vector<SStitch> expected;
    };
    const float third = 1.0F / 3.0F;
    const SCase cases[] = {
        {"without clutch a third sub-stitch keeps the feed in range",
         false,
         {{0, 0}, {0.5F, 2.5F}, {0.5F, 2.5F}, {third, 4}, {third, 4}, {third, 4}, {1.5F, 0}, {0, 1.25F}, {0, 1.25F}}},
        {"with a clutch the feed may leave the range",
         true,
         {{0, 0}, {0.5F, 2.5F}, {0.5F, 2.5F}, {0.5F, 6}, {0.5F, 6}, {1.5F, 0}, {0, 1.25F}, {0, 1.25F}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The editor already exists when the user changes, so the clutch has to be asked for
        // during each run. Setting null for the other case keeps one case from leaking into the
        // next.
        holder.setItsIUniversalSewingProcessorUserCB(c.clutch ? &clutchUser : nullptr);
        // A sideways stitch (1.5, 0) is not split below 1 mm across.
        const CElementRef segment = editSegment({{0, 0}, {1, 2}, {1, 4.8F}, {1.5F, 0}, {0, 1}});

        EXPECT_TRUE(swc->getOneDimension().elongateBySubdivision(segment, 2.5F, 0, 0, 0.0));

        expectStitches(segment, c.expected);
        EXPECT_NEAR(sum(childXs(segment)), 3.5F, 1e-5);
        // The absolute X of the last stitch must agree with the sum of the moves, otherwise
        // positions were not updated after the split.
        EXPECT_NEAR(segment->getChild(segment->getChildCount() - 1)->getNpx(), 3.5F, 1e-5);
    }
}

// Factor 1 leaves one sub-stitch per source, so the list must come back with the same count and
// the same moves.
TEST_F(SwcElongationTest, oneFactorSubdivisionWithFactorOneStretchesNothing)
{
    const CElementRef segment = editSegment({{0, 0}, {1, 2}, {3, 1}});
    const auto swc = makeDensityEditor();
    EXPECT_TRUE(swc->getOneDimension().elongateBySubdivision(segment, 1.0F, 0, 0, 0.0));
    expectStitches(segment, {{0, 0}, {1, 2}, {3, 1}});
}

// The stitch count comes from length and density and is then matched to the sources' parity, so
// that the column ends on the same edge. Nine sources make 8 crossings, an even number, and 25 is
// raised to 26; ten sources make 9 crossings, and 25 fits as it is.
TEST_F(SwcElongationTest, oneFactorSatinLaysOutTheStitchCountOfTheDensityWithTheSourcesParity)
{
    struct SCase {
        const char* what;
        std::int32_t sources;
        float feed;
        std::int32_t stitches;
    };
    const SCase cases[] = {
        // L 10 at 0.4: trunc(10.2 / 0.4) = 25, one more to end on the sources' edge.
        {"9 sources, L 10", 9, 1.25F, 26},
        {"10 sources, L 10", 10, 10.0F / 9.0F, 25},
        // A backward column takes the density with the sign of its length.
        {"9 sources, L -10", 9, -1.25F, 26},
    };
    const auto swc = makeDensityEditor();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CElementRef segment = editSegment(satinColumn(c.sources, 2.0F, c.feed));
        // The property has to be there even for factor 1: without it the satin layout just gives
        // the sources back.
        patternOf(segment)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 1.0F));

        EXPECT_TRUE(swc->getOneDimension().elongateAccordingSatinStyle(segment, 1.0F, 0.4F, 0.0));

        // The extra child is the starting point, which is not a stitch of the column.
        ASSERT_EQ(segment->getChildCount(), c.stitches + 1);
        // The length is spread evenly over the final count, so the real step is 10 / 26 = 0.385
        // and not the 0.4 asked for. For the backward column it is negative.
        const float step = (c.feed < 0 ? -10.0F : 10.0F) / c.stitches;
        for (std::int32_t i = 1; i <= c.stitches; ++i) {
            EXPECT_NEAR(segment->getChild(i)->getY(), step, 1e-4) << i;
        }
        // The last stitch ends where the sources end.
        EXPECT_NEAR(sum(childXs(segment)), c.sources % 2 == 0 ? 2.0F : 0.0F, 1e-4);
        for (std::int32_t i = 0; i <= c.stitches; ++i) {
            // The laid-out stitches are new ones and carry no properties of their own.
            EXPECT_EQ(segment->getChild(i)->getOwnParameters(), nullptr);
        }
    }
}

// The sources are 8 * 0.625 = 5 mm long and the factor makes that 10 mm. That gives the same 26
// stitches as the unstretched 10 mm column, plus the starting point.
TEST_F(SwcElongationTest, oneFactorSatinStretchesTheColumnByTheFactor)
{
    const CElementRef segment = editSegment(satinColumn(9, 2.0F, 0.625F));
    patternOf(segment)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 2.0F));
    const auto swc = makeDensityEditor();

    EXPECT_TRUE(swc->getOneDimension().elongateAccordingSatinStyle(segment, 2.0F, 0.4F, 0.0));

    EXPECT_EQ(segment->getChildCount(), 27);
    EXPECT_NEAR(sum(childYs(segment)), 10.0F, 1e-3);
    // The pattern's density cannot be set beyond half the column.
    const PARI::CParameterRef density = patternOf(segment)->findOwnParameter(Param::SEW_STITCH_DENSITY);
    // The pattern was given no density property and the run does not create one. The bound shows
    // where the property exists, as in the test that follows.
    EXPECT_FALSE(density);
}

// The column is 0.6 mm long, so half of it, 0.3, lies below the density of 0.4. The link receives
// 0.3, or its own upper bound of 0.25 where that is smaller.
TEST_F(SwcElongationTest, oneFactorSatinTooShortForTheDensityGivesTheDensityLinkHalfTheLength)
{
    struct SCase {
        const char* what;
        float upper;
        float received;
    };
    const SCase cases[] = {{"upper bound above", 1.0F, 0.3F}, {"upper bound below", 0.25F, 0.25F}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The link is set up before the editor is made, and its reference is kept to read the
        // value the run writes into it.
        const PARI::CParameterRef link = setDensityLink(c.upper);
        ASSERT_TRUE(link);
        const auto swc = makeDensityEditor();
        const CElementRef segment = editSegment({{0, 0}, {2, 0.3F}, {-2, 0.3F}});
        patternOf(segment)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 1.0F));
        patternOf(segment)->addOwnParameter(floatParameter(Param::SEW_STITCH_DENSITY, 0.4F));

        EXPECT_TRUE(swc->getOneDimension().elongateAccordingSatinStyle(segment, 1.0F, 0.4F, 0.0));

        // n stays 2 (two sources after the first: even).
        EXPECT_EQ(segment->getChildCount(), 3);
        EXPECT_NEAR(link->getValue()->getFloat(), c.received, 1e-6);
        const PARI::CParameterRef own = patternOf(segment)->findOwnParameter(Param::SEW_STITCH_DENSITY);
        // The bound of the pattern's own property is half the column in both cases; the link's
        // upper bound limits the link's value, not this one.
        EXPECT_NEAR(own->getMax()->getFloat(), 0.3F, 1e-6);
    }
}

// Each edge is a line through its sources. The left one follows X = 0.5 * Y and the right one X =
// 1.75 + 0.5 * Y. Stitch 1 at Y 0.4 lies on the right edge at 1.95, ahead of that edge's first
// point, and stitch 2 at Y 0.8 on the left edge at 0.4.
TEST_F(SwcElongationTest, oneFactorSatinStitchesFollowSlantedEdgesWithinTheColumnsRange)
{
    // Left edge from (0, 0) to (2, 4), right edge from (2, 0.5) to (3.5, 3.5).
    std::vector<SStitch> stitches{{0, 0}};
    for (std::int32_t i = 0; i < 4; ++i) {
        stitches.push_back({2.0F, 0.5F});
        stitches.push_back({-1.5F, 0.5F});
    }
    const CElementRef segment = editSegment(stitches);
    patternOf(segment)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 1.0F));
    const auto swc = makeDensityEditor();

    EXPECT_TRUE(swc->getOneDimension().elongateAccordingSatinStyle(segment, 1.0F, 0.4F, 0.0));

    // Ten stitches of 0.4 to the edges in turn; past the right edge's last
    // point the needle stays at the column's widest X; the last stitch ends
    // where the sources end.
    const std::vector<float> expected{0, 1.95F, 0.4F, 2.35F, 0.8F, 2.75F, 1.2F, 3.15F, 1.6F, 3.5F, 2.0F};
    ASSERT_EQ(segment->getChildCount(), static_cast<std::int32_t>(expected.size()));
    for (std::int32_t i = 0; i < segment->getChildCount(); ++i) {
        EXPECT_NEAR(segment->getChild(i)->getNpx(), expected[static_cast<std::size_t>(i)], 1e-4) << i;
        EXPECT_NEAR(segment->getChild(i)->getY(), i == 0 ? 0.0F : 0.4F, 1e-5) << i;
    }
}

// The column is 0.6 mm long with three crossings. The density alone gives two stitches; the odd
// number of crossings raises that to three, which with the starting point makes four children.
TEST_F(SwcElongationTest, oneFactorSatinParityAddsAStitchForAnOddSourceCount)
{
    const CElementRef segment = editSegment({{0, 0}, {2, 0.2F}, {-2, 0.2F}, {2, 0.2F}});
    patternOf(segment)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 1.0F));
    const auto swc = makeDensityEditor();
    EXPECT_TRUE(swc->getOneDimension().elongateAccordingSatinStyle(segment, 1.0F, 0.4F, 0.0));
    EXPECT_EQ(segment->getChildCount(), 4);
}

TEST_F(SwcElongationTest, oneFactorSatinEndsWithoutFeedWhenTheLastSourceHasNone)
{
    std::vector<SStitch> stitches = satinColumn(9, 2.0F, 1.25F);
    // A feed as small as 0.01 counts as none, so the last stitch laid goes purely across with a
    // feed of exactly 0.
    stitches.back().y = 0.01F;
    const CElementRef segment = editSegment(stitches);
    patternOf(segment)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 1.0F));
    const auto swc = makeDensityEditor();

    EXPECT_TRUE(swc->getOneDimension().elongateAccordingSatinStyle(segment, 1.0F, 0.4F, 0.0));

    EXPECT_EQ(segment->getChild(segment->getChildCount() - 1)->getY(), 0.0F);
    EXPECT_GT(segment->getChild(segment->getChildCount() - 2)->getY(), 0.0F);
}

// The factor argument of 3 has no effect here: the missing property on the pattern decides, and
// the spoilt X of 7 returns to 2.
TEST_F(SwcElongationTest, oneFactorSatinWithoutSizeFactorGivesTheSourcesBack)
{
    const CElementRef segment = editSegment(satinColumn(5, 2.0F, 1.0F));
    segment->getChild(1)->setX(7.0F);
    const auto swc = makeDensityEditor();
    EXPECT_TRUE(swc->getOneDimension().elongateAccordingSatinStyle(segment, 3.0F, 0.4F, 0.0));
    expectStitches(segment, {{0, 0}, {2, 1}, {-2, 1}, {2, 1}, {-2, 1}});
}

// The factor and the density are taken from the pattern's links and remembered on the pattern
// itself. The segment has no satin style, so it is subdivided: a feed of 2 becomes 4, laid as two
// stitches of (0.5, 2).
TEST_F(SwcElongationTest, oneFactorStoresFactorAndDensityOfItsLinks)
{
    const CElementRef segment = editSegment({{0, 0}, {1, 2}, {1, 2}});
    const CElementRef pattern = patternOf(segment);
    pattern->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 2.0F));
    stitchproctest::addLink(*pattern, floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 2.0F));
    stitchproctest::addLink(*pattern, floatParameter(Param::SEW_STITCH_DENSITY, 0.5F));
    const auto swc = makeDensityEditor();
    swc->chooseStrategy(pattern);

    EXPECT_TRUE(swc->getOneDimension().elongateAllSegments(pattern, 0));

    EXPECT_DOUBLE_EQ(pattern->getEditorElongationSizeFactor(), 2.0);
    EXPECT_DOUBLE_EQ(pattern->getSatinDensity(), 0.5);
    expectStitches(segment, {{0, 0}, {0.5F, 2}, {0.5F, 2}, {0.5F, 2}, {0.5F, 2}});
}

// The Y of each point equals its index in the list, so the expected Y values name the points
// picked. Asked for the same edge at index 5, the result is 5 - 4 = 1 and 5 - 2 = 3.
TEST_F(SwcElongationTest, geometryHelpersPickPointsAndReduceCounts)
{
    USP::CElementVector list(&factory());
    for (const SStitch& stitch : std::vector<SStitch>{{0, 0}, {2, 1}, {0, 2}, {2, 3}, {0, 4}, {2, 5}}) {
        list.append(makeAction(stitch.x, 0.0F, stitch.y));
    }
    struct SCase {
        bool same;
        std::uint32_t i;
        double y1;
        double y2;
    };
    // Same edge: (0, 2), (i, i + 2), (i - 2, i), (i - 4, i - 2); other edge:
    // (1, 3), (i - 1, i + 1), (i - 3, i - 1).
    const SCase cases[] = {{true, 0, 0, 2},  {true, 2, 2, 4},  {true, 3, 1, 3}, {true, 5, 1, 3},
                           {false, 0, 1, 3}, {false, 3, 2, 4}, {false, 5, 2, 4}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.i);
        // The outputs start at -1, a value that no point in the list has, so an output that was
        // not written would be noticed.
        double x1 = -1;
        double y1 = -1;
        double x2 = -1;
        double y2 = -1;
        EXPECT_TRUE(USP::CSwcEditorElongator::pickSameEdgePair(c.same, true, c.i, list, x1, y1, x2, y2));
        EXPECT_DOUBLE_EQ(y1, c.y1);
        EXPECT_DOUBLE_EQ(y2, c.y2);
    }
    double x = -1;
    double y = -1;
    // Index 6 is one past the last point. The call answers false and leaves the outputs as they
    // were.
    EXPECT_FALSE(USP::CSwcEditorElongator::getPointOf(6, list, x, y));
    EXPECT_EQ(x, -1);

    const CElementRef sideways = makeAction(2.5F, 0.0F, 0.0F);
    const CElementRef fed = makeAction(2.5F, 0.0F, 1.0F);
    // Three parts of 2.5 mm would be 0.83 each, below the minimum of 1.0, so the count drops to
    // two parts of 1.25. A stitch with feed is not reduced, and neither is the count when there is
    // no action.
    EXPECT_EQ(USP::CSwcEditorElongator::reduceSubstitchCount(sideways.get(), 1.0, 3), 2);
    EXPECT_EQ(USP::CSwcEditorElongator::reduceSubstitchCount(fed.get(), 1.0, 3), 3);
    EXPECT_EQ(USP::CSwcEditorElongator::reduceSubstitchCount(nullptr, 1.0, 3), 3);
}

// Turns relative moves into stretched absolute positions in place. With one factor the X is only
// summed and the extra 0.5 added at the end: -1 + 1 + 2 + 0.5 = 2.5. With two factors the extra is
// scaled as well: (2 + 0.5) * 2 = 5. The feeds sum to 2.5, giving 5 with factor 2 and 7.5 with fy
// 3.
TEST_F(SwcElongationTest, absolutePositionsStretchTheFeedAndAddTheExtraXToTheLastMove)
{
    const auto fill = [this](USP::CElementVector& list) {
        for (const SStitch& stitch : std::vector<SStitch>{{-1, 0}, {1, 1}, {2, 1.5F}}) {
            list.append(makeAction(stitch.x, 0.0F, stitch.y));
        }
    };
    struct SCase {
        const char* what;
        bool two;
        std::vector<SStitch> positions;
        double minX;
        double maxX;
    };
    const SCase cases[] = {{"factor 2", false, {{-1, 0}, {0, 2}, {2.5F, 5}}, -1.0, 2.5},
                           {"fx 2, fy 3", true, {{-1, 0}, {0, 3}, {5, 7.5F}}, -2.0, 5.0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own list because the conversion overwrites the moves.
        USP::CElementVector list(&factory());
        fill(list);
        double minX = 0.0;
        double maxX = 0.0;
        double xEnd = 0.0;
        double yEnd = 0.0;
        double lastY = 0.0;
        const bool ok = c.two ? USP::CSwcEditorElongationTwoDimension::toAbsolutePositions(list, 2.0F, 3.0F, 0.5, minX,
                                                                                           maxX, xEnd, yEnd, lastY)
                              : USP::CSwcEditorElongationOneDimension::toAbsolutePositions(list, 2.0, 0.5, minX, maxX,
                                                                                           xEnd, yEnd, lastY);
        EXPECT_TRUE(ok);
        for (std::int32_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(list.at(i)->getX(), c.positions[static_cast<std::size_t>(i)].x) << i;
            EXPECT_FLOAT_EQ(list.at(i)->getY(), c.positions[static_cast<std::size_t>(i)].y) << i;
        }
        EXPECT_DOUBLE_EQ(xEnd, c.positions.back().x);
        EXPECT_DOUBLE_EQ(yEnd, c.positions.back().y);
        // This is the feed of the last move before stretching, the same for both variants.
        EXPECT_DOUBLE_EQ(lastY, 1.5);
        EXPECT_DOUBLE_EQ(minX, c.minX);
        EXPECT_DOUBLE_EQ(maxX, c.maxX);
    }
    USP::CElementVector empty(&factory());
    double unused = 0.0;
    // An empty list has no end point, so the answer is false; the outputs are of no interest and
    // share one variable.
    EXPECT_FALSE(USP::CSwcEditorElongationOneDimension::toAbsolutePositions(empty, 2.0, 0.0, unused, unused, unused,
                                                                            unused, unused));
}

// With a skip count of 2 the marks run in threes, two skipped and one sewn. Three sources hold
// just two stitches after the starting point, fewer than one such round. With one factor the
// segment grows to six stitches, two full rounds; with two factors it stays at two, both marked.
TEST_F(SwcElongationTest, aShortSegmentCoveredByTheSkipCountIsRepeatedOrMarked)
{
    struct SCase {
        const char* what;
        std::int32_t factorId;
        std::vector<bool> skipped;
    };
    // One factor repeats the sources with marked copies; two factors mark
    // the stitches the segment has.
    const SCase cases[] = {
        {"one factor", Param::SEW_ELONGATION_SIZE_FACTOR, {false, true, true, false, true, true, false}},
        {"two factors", Param::SEW_ELONGATION_Y, {false, true, true}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CElementRef segment = editSegment({{0, 0}, {1, 1}, {1, 1}});
        const CElementRef pattern = patternOf(segment);
        pattern->addOwnParameter(floatParameter(c.factorId, 2.0F));
        pattern->addOwnParameter(longParameter(Param::SEW_SKIP_STITCHES_COUNT, 2));
        const auto swc = makeDensityEditor();
        swc->chooseStrategy(pattern);

        // Called through the active strategy, so the property on the pattern decides which of the
        // two editors runs.
        EXPECT_TRUE(swc->getActiveStrategy()->elongateAllSegments(pattern, 0));

        EXPECT_EQ(childMarks(segment, Param::SEW_ACTION_SKIP), c.skipped);
    }
}

// Each source of (1, 1) becomes a feed of 2, laid as two sub-stitches. Four sub-stitches times
// three, plus the starting point, make 13 children. The X sum stays 2, so the repeats of a stitch
// cancel out except for one.
TEST_F(SwcElongationTest, theTripleStitchFollowsTheElongation)
{
    const CElementRef segment = editSegment({{0, 0}, {1, 1}, {1, 1}});
    const CElementRef pattern = patternOf(segment);
    pattern->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 2.0F));
    pattern->addOwnParameter(longParameter(Param::SEW_PATTERN_TRIPLE_STITCH, 1));
    const auto swc = makeDensityEditor();
    swc->chooseStrategy(pattern);

    EXPECT_TRUE(swc->getOneDimension().elongateAllSegments(pattern, 0));

    // Four sub-stitches of (0.5, 1), each tripled.
    EXPECT_EQ(segment->getChildCount(), 13);
    EXPECT_NEAR(sum(childXs(segment)), 2.0F, 1e-5);
}

// ---- Two factors ----

TEST_F(SwcElongationTest, twoFactorsSatinDensityComesFromTheSatinDensityProperty)
{
    struct SCase {
        const char* what;
        bool property;
        bool value;
        float density;
        std::int32_t stitches;
    };
    // L 6 with 9 sources: 0.3 gives 20, 0.35 gives 17 + 1, 0.05 gives 120.
    const SCase cases[] = {
        {"no property", false, false, 0, 20}, {"no value", true, false, 0, 18}, {"too low", true, true, 0.02F, 120}};
    const auto swc = makeDensityEditor();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CElementRef segment = editSegment(satinColumn(9, 2.0F, 0.75F));
        // Style 1 on the segment selects the satin layout; without it the segment would be
        // subdivided.
        segment->addOwnParameter(longParameter(Param::SEW_ELONGATION_STYLE, 1));
        const CElementRef pattern = patternOf(segment);
        pattern->addOwnParameter(floatParameter(Param::SEW_ELONGATION_Y, 1.0F));
        if (c.property) {
            pattern->addOwnParameter(c.value ? floatParameter(Param::SEW_ELONGATION_SATIN_DENSITY, c.density)
                                             : emptyParameter(Param::SEW_ELONGATION_SATIN_DENSITY));
        }
        EXPECT_TRUE(swc->chooseStrategy(pattern));

        EXPECT_TRUE(swc->getTwoDimension().elongateAllSegments(pattern, 0));

        EXPECT_EQ(segment->getChildCount(), c.stitches + 1);
    }
}

// fx stretches each move, and the last stitch then takes back the surplus. With fx 2.5 the X grows
// from 1 to 2.5, so the last stitch gets -1.5. With both factors 3 a feed of 6 becomes 18: three
// parts of 6 exceed the range, so it takes four of 4.5, each with X 3 / 4 = 0.75.
TEST_F(SwcElongationTest, twoFactorsSubdivisionStretchesBothDirections)
{
    struct SCase {
        const char* what;
        float fx;
        float fy;
        bool clutch;
        std::vector<SStitch> stitches;
        std::vector<SStitch> expected;
    };
    const SCase cases[] = {
        {"fx 2.5, fy 2",
         2.5F,
         2.0F,
         false,
         {{0, 0}, {1, 2}, {0, 1}},
         {{0, 0}, {1.25F, 2}, {1.25F, 2}, {0, 1}, {-1.5F, 1}}},
        {"fx = fy = 3 out of range",
         3.0F,
         3.0F,
         false,
         {{0, 0}, {1, 6}, {0, 1}},
         {{0, 0}, {0.75F, 4.5F}, {0.75F, 4.5F}, {0.75F, 4.5F}, {0.75F, 4.5F}, {0, 1}, {0, 1}, {-2, 1}}},
        {"the clutch is not asked",
         3.0F,
         3.0F,
         true,
         {{0, 0}, {1, 6}, {0, 1}},
         {{0, 0}, {0.75F, 4.5F}, {0.75F, 4.5F}, {0.75F, 4.5F}, {0.75F, 4.5F}, {0, 1}, {0, 1}, {-2, 1}}},
        {"fx = fy = 1", 1.0F, 1.0F, false, {{0.5F, 0}, {1, 2}, {0, 1}}, {{0.5F, 0}, {1, 2}, {0, 1}}},
    };
    const auto swc = makeDensityEditor();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The clutch case expects the same stitches as the case before it. Here the feed range
        // holds even with a clutch, unlike in the one-factor editor.
        holder.setItsIUniversalSewingProcessorUserCB(c.clutch ? &clutchUser : nullptr);
        const CElementRef segment = editSegment(c.stitches);

        EXPECT_TRUE(swc->getTwoDimension().elongateBySubdivision(segment, c.fx, c.fy, 0, 0, 0.0));

        // The last stitch takes the correction.
        expectStitches(segment, c.expected);
        // Whatever fx is, the X add up to the sources' X.
        float sourceSum = 0.0F;
        for (const SStitch& stitch : c.stitches) {
            sourceSum += stitch.x;
        }
        EXPECT_NEAR(sum(childXs(segment)), sourceSum, 1e-5);
    }
}

// The satin layout of this editor needs the Y factor. With X alone the sources come back
// unchanged, not even widened.
TEST_F(SwcElongationTest, twoFactorsSatinWithOnlyAnXFactorGivesTheSourcesBack)
{
    const CElementRef segment = editSegment(satinColumn(5, 2.0F, 1.0F));
    segment->addOwnParameter(longParameter(Param::SEW_ELONGATION_STYLE, 1));
    const CElementRef pattern = patternOf(segment);
    pattern->addOwnParameter(floatParameter(Param::SEW_ELONGATION_X, 2.0F));
    const auto swc = makeDensityEditor();
    swc->chooseStrategy(pattern);

    EXPECT_TRUE(swc->getTwoDimension().elongateAllSegments(pattern, 0));

    expectStitches(segment, {{0, 0}, {2, 1}, {-2, 1}, {2, 1}, {-2, 1}});
}

// Half of the 0.6 mm column is 0.3, below the density of 0.4 passed in. Unlike the one-factor
// test, the bound is read from the processor's link, whose maximum drops from 1.0 to 0.3 together
// with its value.
TEST_F(SwcElongationTest, twoFactorsSatinTooShortGivesTheDensityLinkHalfTheLengthAndItsBound)
{
    const PARI::CParameterRef link = setDensityLink(1.0F);
    ASSERT_TRUE(link);
    const CElementRef segment = editSegment({{0, 0}, {2, 0.3F}, {-2, 0.3F}});
    patternOf(segment)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_Y, 1.0F));
    const auto swc = makeDensityEditor();

    EXPECT_TRUE(swc->getTwoDimension().elongateAccordingSatinStyle(segment, 1.0F, 1.0F, 0.4F, 0.0));

    EXPECT_EQ(segment->getChildCount(), 3);
    EXPECT_NEAR(link->getValue()->getFloat(), 0.3F, 1e-6);
    // The knob's upper bound follows half the column.
    EXPECT_NEAR(link->getMax()->getFloat(), 0.3F, 1e-6);
}

// Neither factor is present, so choosing answers false, yet elongating still succeeds by
// rebuilding. The sideways feed of -1 on source 2 is folded into its X, 2 - 1 = 1, and the spoilt
// Y of 8 returns to 2.
TEST_F(SwcElongationTest, twoFactorsWithoutFactorsRebuildEverySegment)
{
    const CElementRef segment = editSegment({{0, 0}, {1, 2}, {2, 2}});
    asSegment(segment).getWorkingAction(2)->setFfx(-1.0F);
    segment->getChild(1)->setY(8.0F);
    const auto swc = makeDensityEditor();
    EXPECT_FALSE(swc->chooseStrategy(patternOf(segment)));

    EXPECT_TRUE(swc->getTwoDimension().elongateAllSegments(patternOf(segment), 0));

    expectStitches(segment, {{0, 0}, {1, 2}, {1, 2}});
}

// Both strategies report the failure of segment 0 but differ in what follows. With one factor
// segment 1 keeps its 3 children; with two factors it is still stretched, each feed of 2 becoming
// two stitches, which makes 5 children. The return value alone does not tell how much was changed.
TEST_F(SwcElongationTest, aFailedSegmentStopsTheOneFactorStepsOfLaterSegmentsButNotTheTwoFactorOnes)
{
    struct SCase {
        const char* what;
        std::int32_t factorId;
        std::int32_t laterStitches;
    };
    const SCase cases[] = {{"one factor", Param::SEW_ELONGATION_SIZE_FACTOR, 3},
                           {"two factors", Param::SEW_ELONGATION_Y, 5}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Segment 0 keeps its sources (style 0) but has lost all but one
        // stitch, too few to restore.
        const CElementRef root = editPatterns({{{{0, 0}, {0.5F, 2}}, {{0, 0}, {0.5F, 2}, {0.5F, 2}}}});
        const CElementRef pattern(root->getChild(0));
        USP::AElement* shortSegment = pattern->getChild(0);
        // The removal takes the stitch but not its source, so the segment has two sources and one
        // child. That mismatch is what makes restoring fail.
        ASSERT_TRUE(shortSegment->removeChild(shortSegment->getChild(1)));
        pattern->addOwnParameter(floatParameter(c.factorId, 2.0F));
        pattern->getChild(0)->addOwnParameter(longParameter(Param::SEW_ELONGATION_STYLE, 0));
        const auto swc = makeDensityEditor();
        swc->chooseStrategy(pattern);

        EXPECT_FALSE(swc->getActiveStrategy()->elongateAllSegments(pattern, 0));

        EXPECT_EQ(pattern->getChild(1)->getChildCount(), c.laterStitches);
    }
}

// Style 0 excludes the segment from stretching, so the factor of 3 does not show. The sources
// still replace the stitches: X becomes 1 + 0.5 = 1.5 and the spoilt feed of 7 returns to 2.
TEST_F(SwcElongationTest, styleZeroPutsTheSourcesBackWithTheSidewaysFeedFolded)
{
    const CElementRef segment = editSegment({{0, 0}, {1, 2}, {1, 2}});
    segment->addOwnParameter(longParameter(Param::SEW_ELONGATION_STYLE, 0));
    asSegment(segment).getWorkingAction(1)->setFfx(0.5F);
    segment->getChild(2)->setY(7.0F);
    const CElementRef pattern = patternOf(segment);
    pattern->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 3.0F));
    const auto swc = makeDensityEditor();
    swc->chooseStrategy(pattern);

    EXPECT_TRUE(swc->getOneDimension().elongateAllSegments(pattern, 0));

    expectStitches(segment, {{0, 0}, {1.5F, 2}, {1, 2}});
}

// ---- The elongation-and-density editor ----

TEST_F(SwcElongationTest, executeChoosesForEveryPatternButElongatesOnlyTheOneAsked)
{
    const std::vector<SStitch> stitches{{0, 0}, {1, 2}, {1, 2}};
    const CElementRef root = editPatterns({{stitches}, {stitches}, {stitches}});
    for (std::int32_t p = 0; p < 3; ++p) {
        root->getChild(p)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 2.0F));
    }
    // Only Y: the two-factor strategy.
    root->getChild(2)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_Y, 2.0F));
    const auto swc = makeDensityEditor();

    // The first argument is the pattern to elongate. The other two have a factor of their own and
    // would grow to 5 children if they were included, so their 3 children show that they were left
    // out.
    EXPECT_TRUE(swc->execute(2, true));

    // The last pattern's strategy is the active one after the run.
    EXPECT_EQ(swc->getActiveStrategy(), &swc->getTwoDimension());
    EXPECT_EQ(childOf(root.get(), {0, 0})->getChildCount(), 3);
    EXPECT_EQ(childOf(root.get(), {1, 0})->getChildCount(), 3);
    expectStitches(CElementRef(childOf(root.get(), {2, 0})), {{0, 0}, {0.5F, 2}, {0.5F, 2}, {0.5F, 2}, {0.5F, 2}});
}

// An index of -1 means all patterns. The flag holds pattern 0 back in the first run, and force
// overrides it in the second. Pattern 1 is run twice and keeps its 5 children; stretching the
// stretched stitches again would have given 9.
TEST_F(SwcElongationTest, executeWithoutForceSkipsFlaggedPatterns)
{
    const std::vector<SStitch> stitches{{0, 0}, {1, 2}, {1, 2}};
    const CElementRef root = editPatterns({{stitches}, {stitches}});
    for (std::int32_t p = 0; p < 2; ++p) {
        root->getChild(p)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 2.0F));
    }
    static_cast<USP::CPattern*>(root->getChild(0))->setElementFlag(1);
    const auto swc = makeDensityEditor();

    EXPECT_TRUE(swc->execute(-1, false));
    EXPECT_EQ(childOf(root.get(), {0, 0})->getChildCount(), 3);
    EXPECT_EQ(childOf(root.get(), {1, 0})->getChildCount(), 5);

    EXPECT_TRUE(swc->execute(-1, true));
    EXPECT_EQ(childOf(root.get(), {0, 0})->getChildCount(), 5);
    // A run starts from the sources again: running twice changes nothing more.
    expectStitches(CElementRef(childOf(root.get(), {1, 0})), {{0, 0}, {0.5F, 2}, {0.5F, 2}, {0.5F, 2}, {0.5F, 2}});
}

// The link says the pattern should be mirrored and the toggle makes it so, which the assertion on
// the negative X confirms. The result must be the plain elongation with its signs turned: X 1
// halved to 0.5, then -0.5.
TEST_F(SwcElongationTest, executeElongatesAMirroredPatternUnmirroredAndMirrorsItAgain)
{
    const CElementRef segment = editSegment({{0, 0}, {1, 2}, {1, 2}});
    auto& pattern = static_cast<USP::CPattern&>(*segment->getOwner());
    pattern.addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 2.0F));
    stitchproctest::addLink(pattern, boolParameter(Param::SEW_PATTERN_MIRROR_VERTICAL, true));
    pattern.toggleVerticalMirror();
    // Set on the stitch and not on its source, so it must leave no share in the result.
    segment->getChild(1)->setFfx(0.25F);
    ASSERT_EQ(childXs(segment), (std::vector<float>{0, -1, -1}));
    const auto swc = makeDensityEditor();

    EXPECT_TRUE(swc->execute(-1, false));

    EXPECT_TRUE(pattern.isVerticalMirrorApplied());
    expectStitches(segment, {{0, 0}, {-0.5F, 2}, {-0.5F, 2}, {-0.5F, 2}, {-0.5F, 2}});

    // Without the mirror property the mirror comes off.
    pattern.removeLink(Param::SEW_PATTERN_MIRROR_VERTICAL);
    EXPECT_TRUE(swc->execute(0, false));
    EXPECT_FALSE(pattern.isVerticalMirrorApplied());
    expectStitches(segment, {{0, 0}, {0.5F, 2}, {0.5F, 2}, {0.5F, 2}, {0.5F, 2}});
}

// The first run has to take the present stitches as sources, and the second must not do so again.
// Otherwise the feeds would be stretched twice and the 5 children would become 9. Pattern 0 has no
// factor and shows that such a segment keeps its stitches.
TEST_F(SwcElongationTest, executeTakesTheStitchesOfASegmentWithoutSourcesAsItsPlainForm)
{
    // Built by hand, as an edit builds them: no source actions yet.
    const std::vector<SStitch> stitches{{0, 0}, {0.5F, 2}, {0.5F, 2}};
    const CElementRef root = editPatterns({{{{0, 0}, {0.5F, 2}}}, {stitches}, {stitches}}, false);
    root->getChild(1)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 2.0F));
    root->getChild(2)->addOwnParameter(floatParameter(Param::SEW_ELONGATION_Y, 2.0F));
    const auto swc = makeDensityEditor();

    for (std::int32_t run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_TRUE(swc->execute(-1, true));

        expectStitches(CElementRef(childOf(root.get(), {0, 0})), {{0, 0}, {0.5F, 2}});
        for (std::int32_t p = 1; p < 3; ++p) {
            expectStitches(CElementRef(childOf(root.get(), {p, 0})),
                           {{0, 0}, {0.25F, 2}, {0.25F, 2}, {0.25F, 2}, {0.25F, 2}});
        }
    }
}

TEST_F(SwcElongationTest, aSegmentWithFewerThanTwoSourcesIsLeftAsItIs)
{
    const CElementRef root = editPatterns({{{{0, 0}, {0.5F, 2}, {0.5F, 2}}}}, false);
    auto& segment = static_cast<USP::CSegment&>(*childOf(root.get(), {0, 0}));
    segment.makeActionCopies();
    // The sources lost all but their first action.
    segment.removeChild(segment.getChild(2));
    segment.removeChild(segment.getChild(1));
    // Taken a second time, the copies now hold the one action that is left. The stitch added below
    // has no source, so the segment has two children but a single source.
    segment.makeActionCopies();
    segment.addChild(makeAction(0.5F, 0.0F, 2.0F));
    // The factor of the first round stays on the pattern. In the second round the added Y factor
    // makes the two-factor editor take over, so both are covered.
    for (const std::int32_t id : {Param::SEW_ELONGATION_SIZE_FACTOR, Param::SEW_ELONGATION_Y}) {
        SCOPED_TRACE(id);
        root->getChild(0)->addOwnParameter(floatParameter(id, 2.0F));
        const auto swc = makeDensityEditor();

        EXPECT_TRUE(swc->execute(-1, true));

        expectStitches(CElementRef(&segment), {{0, 0}, {0.5F, 2}});
    }
}

TEST_F(SwcElongationTest, editorsWithoutTreeEditorChangeNothing)
{
    const auto swc = makeDensityEditor();
    // Both editors find their patterns through these objects. With none set there is nothing to
    // work on, and the answer is false instead of a crash.
    swc->getHelper().setUspObjects(nullptr, nullptr, nullptr);
    EXPECT_FALSE(swc->execute(-1, true));
    const auto integer = makeIntegerEditor();
    integer->getHelper().setUspObjects(nullptr, nullptr, nullptr);
    EXPECT_FALSE(integer->elongateByInteger());
    // The base operations are not offered.
    EXPECT_FALSE(integer->execute(-1, true));
    // Each editor has both operations in its interface but answers false for the one that belongs
    // to the other.
    EXPECT_FALSE(swc->elongateByInteger());
}

// ---- Elongation by a whole factor ----

TEST_F(SwcElongationTest, integerFactorRepeatsEveryStraightStitchAndFactorOneRestoresIt)
{
    // Also for a segment built without source actions, as an edit builds it.
    for (const bool withSources : {true, false}) {
        SCOPED_TRACE(withSources);
        const CElementRef root = editPatterns({{{{0, 0}, {0.5F, 2}, {0.5F, 2}}}}, withSources);
        const CElementRef segment(childOf(root.get(), {0, 0}));
        const CElementRef pattern = patternOf(segment);
        pattern->addOwnParameter(longParameter(Param::SEW_ELONGATION_FACTOR, 2));
        const auto swc = makeIntegerEditor();

        EXPECT_TRUE(swc->elongateByInteger());

        expectStitches(segment, {{0, 0}, {0.25F, 2}, {0.25F, 2}, {0.25F, 2}, {0.25F, 2}});
        EXPECT_EQ(asSegment(segment).getIntegerElongation(), 2);
        EXPECT_TRUE(swc->isElongatedByFactor(editor().getCombination(), 0));
        EXPECT_TRUE(swc->checkInsertedStitches(editor().getCombination(), 0));

        // Adding the property again replaces the factor of 2. Factor 1 is how a user gets the
        // plain stitches back, so it restores and does not merely do nothing.
        pattern->addOwnParameter(longParameter(Param::SEW_ELONGATION_FACTOR, 1));
        EXPECT_TRUE(swc->elongateByInteger());

        expectStitches(segment, {{0, 0}, {0.5F, 2}, {0.5F, 2}});
        EXPECT_EQ(asSegment(segment).getIntegerElongation(), 0);
    }
}

// Compares the stitch objects and not their values: a rebuild would give equal moves but new
// objects. The 7 children are the starting point and two sources times three.
TEST_F(SwcElongationTest, integerFactorLeavesAPatternThatKeepsTheFactorAndItsStitches)
{
    const CElementRef segment = editSegment({{0, 0}, {0.6F, 2}, {0.6F, 2}});
    patternOf(segment)->addOwnParameter(longParameter(Param::SEW_ELONGATION_FACTOR, 3));
    const auto swc = makeIntegerEditor();
    ASSERT_TRUE(swc->elongateByInteger());
    std::vector<const USP::AElement*> before;
    for (std::int32_t i = 0; i < segment->getChildCount(); ++i) {
        before.push_back(segment->getChild(i));
    }

    EXPECT_TRUE(swc->elongateByInteger());

    ASSERT_EQ(segment->getChildCount(), 7);
    for (std::int32_t i = 0; i < segment->getChildCount(); ++i) {
        EXPECT_EQ(segment->getChild(i), before[static_cast<std::size_t>(i)]) << i;
    }
}

// A pattern is left alone when the remembered factor fits and the inserted stitches are really
// there. Here the factor of 3 is set by hand on plain stitches, so the check for them answers
// false and the run has to elongate, giving 0.6 / 3 = 0.2 for each X.
TEST_F(SwcElongationTest, integerFactorKeptWithoutItsInsertedStitchesElongatesAgain)
{
    // A density run rebuilds the segment from its sources: the kept factor
    // stays 3 while the inserted stitches are gone.
    const CElementRef segment = editSegment({{0, 0}, {0.6F, 2}, {0.6F, 2}});
    patternOf(segment)->addOwnParameter(longParameter(Param::SEW_ELONGATION_FACTOR, 3));
    asSegment(segment).setIntegerElongation(3);
    const auto swc = makeIntegerEditor();
    EXPECT_FALSE(swc->checkInsertedStitches(editor().getCombination(), 0));

    EXPECT_TRUE(swc->elongateByInteger());

    expectStitches(segment, {{0, 0}, {0.2F, 2}, {0.2F, 2}, {0.2F, 2}, {0.2F, 2}, {0.2F, 2}, {0.2F, 2}});
    EXPECT_TRUE(swc->checkInsertedStitches(editor().getCombination(), 0));
}

// Going from 3 to 2 works from the plain stitches, so X is 0.6 / 2 = 0.3 and there are 5 children.
// Repeating the six stitches already laid would give 13.
TEST_F(SwcElongationTest, integerFactorChangedFromThreeToTwoStartsFromThePlainPattern)
{
    const CElementRef segment = editSegment({{0, 0}, {0.6F, 2}, {0.6F, 2}});
    const CElementRef pattern = patternOf(segment);
    pattern->addOwnParameter(longParameter(Param::SEW_ELONGATION_FACTOR, 3));
    const auto swc = makeIntegerEditor();
    EXPECT_TRUE(swc->elongateByInteger());
    EXPECT_EQ(segment->getChildCount(), 7);

    pattern->addOwnParameter(longParameter(Param::SEW_ELONGATION_FACTOR, 2));
    EXPECT_TRUE(swc->elongateByInteger());

    expectStitches(segment, {{0, 0}, {0.3F, 2}, {0.3F, 2}, {0.3F, 2}, {0.3F, 2}});
}

// A satin stitch cannot simply be repeated, because the needle has to change sides each time.
// Whole pairs are inserted instead, which keeps the alternation and leaves the X sum at 0. Factor
// 2 adds one pair to the 5 children.
TEST_F(SwcElongationTest, integerFactorLaysFurtherPairsIntoEverySatinPair)
{
    const CElementRef segment = editSegment({{0, 0}, {2, 1}, {-2, 1}, {2, 1}, {-2, 1}});
    segment->addOwnParameter(longParameter(Param::SEW_ELONGATION_STYLE, 1));
    patternOf(segment)->addOwnParameter(longParameter(Param::SEW_ELONGATION_FACTOR, 2));
    const auto swc = makeIntegerEditor();

    EXPECT_TRUE(swc->elongateByInteger());

    // One pair more inside the first pair; the lateral moves still add up.
    EXPECT_EQ(segment->getChildCount(), 7);
    EXPECT_NEAR(sum(childXs(segment)), 0.0F, 1e-5);
    // The pair follows the first crossing, and its stitches carry the mark that tells them from
    // the pattern's own.
    EXPECT_TRUE(segment->getChild(2)->isEditorInserted());
    EXPECT_TRUE(segment->getChild(3)->isEditorInserted());
    EXPECT_TRUE(swc->checkInsertedStitches(editor().getCombination(), 0));

    patternOf(segment)->addOwnParameter(longParameter(Param::SEW_ELONGATION_FACTOR, 1));
    EXPECT_TRUE(swc->elongateByInteger());
    expectStitches(segment, {{0, 0}, {2, 1}, {-2, 1}, {2, 1}, {-2, 1}});
}

// Factor 3 adds two pairs, four stitches, to the 5 children and makes 9. The inserted stitches
// advance by 1.5 where the sources advance by 1, and X still alternates between 3 and -3 from the
// first stitch to the last.
TEST_F(SwcElongationTest, integerFactorThreeLaysTwoPairsWithEvenSteps)
{
    const CElementRef segment = editSegment({{0, 0}, {3, 1}, {-3, 1}, {3, 1}, {-3, 1}});
    segment->addOwnParameter(longParameter(Param::SEW_ELONGATION_STYLE, 1));
    patternOf(segment)->addOwnParameter(longParameter(Param::SEW_ELONGATION_FACTOR, 3));
    const auto swc = makeIntegerEditor();

    EXPECT_TRUE(swc->elongateByInteger());

    // Across 3, then two pairs stepping back and forth, then back -3.
    expectStitches(segment, {{0, 0}, {3, 1}, {-3, 1.5F}, {3, 1.5F}, {-3, 1.5F}, {3, 1.5F}, {-3, 1}, {3, 1}, {-3, 1}});
    EXPECT_TRUE(swc->checkInsertedStitches(editor().getCombination(), 0));
}

// This operation takes care of the mirror itself, without going through execute(). The X of 0.5 is
// halved to 0.25 in the unmirrored pattern and turned to -0.25 at the end, and the mirror still
// counts as applied.
TEST_F(SwcElongationTest, integerFactorInsertsIntoTheUnmirroredPatternAndMirrorsItAgain)
{
    const CElementRef segment = editSegment({{0, 0}, {0.5F, 2}, {0.5F, 2}});
    auto& pattern = static_cast<USP::CPattern&>(*segment->getOwner());
    pattern.addOwnParameter(longParameter(Param::SEW_ELONGATION_FACTOR, 2));
    stitchproctest::addLink(pattern, boolParameter(Param::SEW_PATTERN_MIRROR_VERTICAL, true));
    pattern.toggleVerticalMirror();
    const auto swc = makeIntegerEditor();

    EXPECT_TRUE(swc->elongateByInteger());

    EXPECT_TRUE(pattern.isVerticalMirrorApplied());
    expectStitches(segment, {{0, 0}, {-0.25F, 2}, {-0.25F, 2}, {-0.25F, 2}, {-0.25F, 2}});
}

}  // namespace
