// The visual stitch snapshot of the processor core and its command history lists.
#include "CProcessorFixture.h"

#include "USP/CCommand.h"
#include "USP/CCommandIterator.h"
#include "USP/CCommandList.h"
#include "USP/CVisualStitchSnapshot.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "SWCI/CSewCombinationStitches.h"
#include "SWCI/CSewPatternStitches.h"
#include "SWCI/CSewSegmentStitches.h"
#include "USPI/IUniversalSewingProcessorParameterObserver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace Param = USP::Param;
using stitchproctest::boolParameter;
using stitchproctest::longParameter;
using USP::CElementRef;
using USP::RcCommandPtr;

constexpr std::int32_t kAllowedNeedleBarRange = 373;

PARI::CParameterRef rangeParameter(const std::vector<double>& values)
{
    return PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kAllowedNeedleBarRange), new PARI::CVariant(values)));
}

// "x y bx by ABCD" per stitch.
std::string describe(const SWCI::CSewStitch& stitch)
{
    char text[96];
    std::snprintf(text, sizeof(text), "%d %d %d %d %d%d%d%d", static_cast<int>(stitch.stepX),
                  static_cast<int>(stitch.stepY), static_cast<int>(stitch.balanceX), static_cast<int>(stitch.balanceY),
                  stitch.moveFlag, stitch.inRangeFlag, stitch.commandFlag, stitch.marker);
    return text;
}

struct SPictureSegment {
    std::int32_t pattern;
    std::int32_t segment;
    std::vector<std::string> stitches;
};

std::vector<SPictureSegment> contentOf(const SWCI::CSewCombinationStitches& picture)
{
    std::vector<SPictureSegment> result;
    SWCI::CSewCombinationStitches::CPatternIterator patterns;
    picture.getPatternIterator(patterns);
    SWCI::CSewPatternStitchesRef pattern;
    while (picture.getNextPattern(patterns, pattern)) {
        SWCI::CSewPatternStitches::CSegmentIterator segments;
        pattern->getSegmentIterator(segments);
        SWCI::CSewSegmentStitchesRef segment;
        while (pattern->getNextSegment(segments, segment)) {
            SPictureSegment entry{pattern->getPatternIndex(), segment->getSegmentIndex(), {}};
            SWCI::CSewSegmentStitches::CStitchIterator stitches;
            segment->getStitchIterator(stitches);
            while (const SWCI::CSewStitch* stitch = segment->getNextStitch(stitches)) {
                entry.stitches.push_back(describe(*stitch));
            }
            result.push_back(entry);
        }
    }
    return result;
}

class UspStitchSnapshotTest : public stitchproctest::CProcessorFixture {
protected:
    // One pattern per entry, each of one segment of these actions (needle X, feed Y, feed X).
    struct SAction {
        float x;
        float y;
        float ffx;
    };
    CElementRef makeSegment(const std::vector<SAction>& actions)
    {
        CElementRef segment(factory.createSegment());
        for (const SAction& item : actions) {
            CElementRef action(new USP::CAction(factory, item.x, item.y, 0));
            action->setFfx(item.ffx);
            segment->addChild(action);
        }
        return segment;
    }
    CElementRef makePattern(const std::vector<std::vector<SAction>>& segments)
    {
        CElementRef pattern(factory.createPattern());
        for (const auto& actions : segments) {
            pattern->addChild(makeSegment(actions));
        }
        return pattern;
    }
    void takeProcessed(const CElementRef& root)
    {
        take(root, false);
        ASSERT_TRUE(processQuietly());
        ASSERT_TRUE(processor.rewind(-1, -1, -1, 0));
    }
    bool snapshot(std::int32_t pattern, std::int32_t segment, const PARI::CParameterRef& range, bool& ok)
    {
        picture.reset(new SWCI::CSewCombinationStitches);
        return processor.getVisualStitchSnapshot(pattern, segment, *picture, range, ok);
    }

    SWCI::CSewCombinationStitchesRef picture;
};

// A pattern of one segment whose run is eStartSkip, two stitches and
// eStopSkip, repeated three times: the run is drawn three times, the
// eStopSkip only in the last pass (closing the pattern), and in the passes
// after the first the eStartSkip is merged with the eStopSkip not drawn
// before it. The commands are (type, AbsX, FFX, FFY): (6, 0.5, 0, 0),
// (4, 1.5, 0.1, 2.0), (4, 1.0, 0, 1.5), (7, 0.0, 0, 2.5).
TEST_F(UspStitchSnapshotTest, aRepeatedSegmentDrawsItsRunOncePerPass)
{
    CElementRef root(factory.createCombination());
    root->addChild(makePattern({{{0.5F, 0.0F, 0.0F}, {1.0F, 2.0F, 0.1F}, {-0.5F, 1.5F, 0.0F}, {0.25F, 2.5F, 0.0F}}}));
    root->getChild(0)->getChild(0)->addOwnParameter(longParameter(Param::SEW_SEGMENT_REPEAT_COUNT, 3));
    takeProcessed(root);
    bool ok = true;
    ASSERT_TRUE(snapshot(-1, -1, rangeParameter({-4.0, 4.0}), ok));
    EXPECT_TRUE(ok);
    const std::vector<SPictureSegment> content = contentOf(*picture);
    ASSERT_EQ(content.size(), 1U);
    // x = needle step + sideways feed, in 1/1000; acc sums the drawn x.
    const std::vector<std::string> expected{
        "500 0 0 0 1100",      // eStartSkip: a move, the start of the closing pair (500, 0); acc 500
        "1100 2000 0 0 0100",  // 1000 + 100; acc 1600
        "-500 1500 0 0 0100",  // acc 1100; the eStopSkip is not drawn
        "-500 2500 0 0 0100",  // eStopSkip + eStartSkip as one stitch: 0.5 - 1.0, 2.5 + 0; acc 600
        "1100 2000 0 0 0100",  // acc 1700
        "-500 1500 0 0 0100",  // acc 1200
        "-500 2500 0 0 0100",  // acc 700
        "1100 2000 0 0 0100",  // acc 1800
        "-500 1500 0 0 0100",  // acc 1300
        // The eStopSkip: x = -1000, acc 300 brought back to 0, so x = -1300;
        // closing pair: (500 - 1300, 2500 + 0) marked D, then (-500, 0) a move.
        "-800 2500 0 0 0101",
        "-500 0 0 0 1100",
    };
    EXPECT_EQ(content[0].stitches, expected);
    EXPECT_EQ(processor.getStitchStart().x, 500);
    EXPECT_EQ(processor.getStitchStart().y, 0);
}

TEST_F(UspStitchSnapshotTest, aStitchWithoutMoveIsNotDrawn)
{
    CElementRef root(factory.createCombination());
    root->addChild(makePattern({{{0.5F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F}, {1.0F, 2.0F, 0.0F}, {0.0F, 1.0F, 0.0F}}}));
    takeProcessed(root);
    bool ok = true;
    ASSERT_TRUE(snapshot(-1, -1, rangeParameter({-4.0, 4.0}), ok));
    const std::vector<SPictureSegment> content = contentOf(*picture);
    ASSERT_EQ(content.size(), 1U);
    // The second action neither moves nor feeds: it leaves no stitch.
    for (const std::string& stitch : content[0].stitches) {
        EXPECT_NE(stitch.rfind("0 0 0 0 0", 0), 0U) << stitch;
    }
    ASSERT_FALSE(content[0].stitches.empty());
    EXPECT_EQ(content[0].stitches[0], "500 0 0 0 1100");
    EXPECT_EQ(content[0].stitches[1], "1000 2000 0 0 0100");
}

TEST_F(UspStitchSnapshotTest, aSnapshotOfOnePatternEndsWithItsLastAction)
{
    CElementRef root(factory.createCombination());
    for (std::int32_t index = 0; index < 4; ++index) {
        const float y = 1.0F + static_cast<float>(index);
        root->addChild(makePattern({{{0.0F, y, 0.0F}, {1.0F, y, 0.0F}, {-1.0F, y, 0.0F}}}));
    }
    takeProcessed(root);
    bool ok = true;
    ASSERT_TRUE(snapshot(2, -1, rangeParameter({-4.0, 4.0}), ok));
    EXPECT_EQ(picture->getPatternCount(), 1);
    const std::vector<SPictureSegment> content = contentOf(*picture);
    ASSERT_EQ(content.size(), 1U);
    EXPECT_EQ(content[0].pattern, 2);
    // Only pattern 2's stitches (feed 3.0) and its closing pair: the origin
    // of pattern 3 after its eStopSkip is left out.
    EXPECT_EQ(content[0].stitches, (std::vector<std::string>{"0 3000 0 0 1100", "1000 3000 0 0 0100",
                                                             "-1000 6000 0 0 0101", "0 -3000 0 0 1100"}));
}

TEST_F(UspStitchSnapshotTest, theSiblingIndexChoosesTheOneSegmentDrawn)
{
    struct SCase {
        std::int32_t segments;
        bool mirrored;
        std::vector<std::int32_t> drawn;
    };
    const std::vector<SCase> cases{{3, false, {1}}, {3, true, {1}}, {4, true, {2}}, {1, false, {0}}};
    for (const SCase& item : cases) {
        CElementRef root(factory.createCombination());
        std::vector<std::vector<SAction>> segments(
            static_cast<std::size_t>(item.segments),
            std::vector<SAction>{{0.0F, 1.0F, 0.0F}, {1.0F, 1.0F, 0.0F}, {-1.0F, 1.0F, 0.0F}});
        root->addChild(makePattern(segments));
        takeProcessed(root);
        stitchproctest::addLink(*root->getChild(0), longParameter(Param::SEW_PATTERN_SIBLING_INDEX, 1));
        stitchproctest::addLink(*root->getChild(0), boolParameter(Param::SEW_PATTERN_MIRROR_VERTICAL, item.mirrored));
        bool ok = true;
        ASSERT_TRUE(snapshot(-1, -1, rangeParameter({-4.0, 4.0}), ok));
        std::vector<std::int32_t> drawn;
        for (const SPictureSegment& segment : contentOf(*picture)) {
            drawn.push_back(segment.segment);
            EXPECT_FALSE(segment.stitches.empty());
        }
        EXPECT_EQ(drawn, item.drawn) << item.segments << " segments, mirrored " << item.mirrored;
    }
}

TEST_F(UspStitchSnapshotTest, feedsBeyondTheMachineLimitsMarkThePicture)
{
    struct SCase {
        float ffx;
        bool outOfRange;
    };
    for (const SCase& item : {SCase{1.2F, true}, SCase{1.08F, false}, SCase{-1.2F, true}}) {
        CElementRef root(factory.createCombination());
        root->addChild(makePattern({{{0.0F, 1.0F, 0.0F}, {1.0F, 1.0F, item.ffx}, {-1.0F, 1.0F, 0.0F}}}));
        takeProcessed(root);
        bool ok = true;
        ASSERT_TRUE(snapshot(-1, -1, rangeParameter({-4.0, 4.0}), ok));
        EXPECT_EQ(picture->isOutOfRange(), item.outOfRange) << item.ffx;
    }
    // The machine's own feed range replaces the limits.
    for (const SCase& item : {SCase{1.2F, false}, SCase{1.6F, true}}) {
        CElementRef root(factory.createCombination());
        root->addChild(makePattern({{{0.0F, 1.0F, 0.0F}, {1.0F, 1.0F, item.ffx}, {-1.0F, 1.0F, 0.0F}}}));
        takeProcessed(root);
        stitchproctest::addLink(
            *root, PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_MACHINE_RANGE_FFX),
                                                            new PARI::CVariant(0.0F), new PARI::CVariant(-1.5F),
                                                            new PARI::CVariant(1.5F))));
        bool ok = true;
        ASSERT_TRUE(snapshot(-1, -1, rangeParameter({-4.0, 4.0}), ok));
        EXPECT_EQ(picture->isOutOfRange(), item.outOfRange) << "machine range, " << item.ffx;
    }
}

// The needle goes 0, X, 0 (0 must be allowed as well).
TEST_F(UspStitchSnapshotTest, needlePositionsOutsideTheAllowedRangesClearOk)
{
    struct SCase {
        std::vector<double> ranges;
        float x;
        bool ok;
    };
    const std::vector<SCase> cases{
        {{-4.0, 4.0}, 4.05F, true},  // within 0.1 of the limit
        {{-4.0, 4.0}, 4.2F, false},           {{-4.0, 4.0}, -4.2F, false},
        {{-1.0, 1.0, 3.0, 4.0}, 3.5F, true},                      // in the second range
        {{-1.0, 1.0, 3.0, 4.0}, 2.0F, false}, {{}, 1.0F, false},  // no range at all: cleared before any stitch
    };
    for (const SCase& item : cases) {
        CElementRef root(factory.createCombination());
        root->addChild(makePattern({{{0.0F, 1.0F, 0.0F}, {item.x, 1.0F, 0.0F}, {-item.x, 1.0F, 0.0F}}}));
        takeProcessed(root);
        bool ok = true;
        ASSERT_TRUE(snapshot(-1, -1, rangeParameter(item.ranges), ok));
        EXPECT_EQ(ok, item.ok) << item.x;
        // The stitches say where they were.
        const std::vector<SPictureSegment> content = contentOf(*picture);
        ASSERT_EQ(content.size(), 1U);
        ASSERT_GE(content[0].stitches.size(), 2U);
        EXPECT_EQ(content[0].stitches[1].substr(content[0].stitches[1].size() - 3, 1), item.ok ? "1" : "0");
    }
    // A parameter without a value allows nothing either.
    bool ok = true;
    ASSERT_TRUE(snapshot(-1, -1, PARI::CParameterRef(), ok));
    EXPECT_FALSE(ok);
}

TEST_F(UspStitchSnapshotTest, theFirstStitchOfTheLastPatternComesIntoTheSwing)
{
    struct SCase {
        std::vector<std::int32_t> firstX;  // one pattern record each
        std::int32_t offset;
    };
    const std::vector<SCase> cases{{{5000}, -500},    {{-4600}, 100}, {{4500}, 0}, {{-4500}, 0},
                                   {{0, 5200}, -700}, {{5200, 0}, 0}, {{}, 0}};
    for (const SCase& item : cases) {
        picture.reset(new SWCI::CSewCombinationStitches);
        picture->setHorizontalOffset(77);
        PARI::CReadParamSet none;
        for (const std::int32_t x : item.firstX) {
            SWCI::CSewPatternStitches* pattern = picture->addPattern(0, 1, none, "p");
            SWCI::CSewSegmentStitches* segment = pattern->addSegment(0, 1, "s");
            segment->addStitch(x, 100, 0, 0, 1, 1, 0, 0);
            segment->addStitch(9000, 100, 0, 0, 0, 1, 0, 0);
        }
        USP::CVisualStitchSnapshot::setHorizontalOffset(*picture);
        EXPECT_EQ(picture->getHorizontalOffset(), item.offset) << item.firstX.size();
    }
}

TEST_F(UspStitchSnapshotTest, theRecordIsNamedAndCarriesTheRepeatCount)
{
    CElementRef root(factory.createCombination());
    root->addChild(makePattern({{{0.0F, 1.0F, 0.0F}, {1.0F, 1.0F, 0.0F}}}));
    takeProcessed(root);
    bool ok = true;
    ASSERT_TRUE(snapshot(-1, -1, rangeParameter({-4.0, 4.0}), ok));
    EXPECT_EQ(picture->getTitle(), root->getTitle());
    const PARI::CParameter* count = picture->getParameterSet().find(Param::SEW_COMBINATION_REPEAT_COUNT);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getValue()->getLong(), 0);
    EXPECT_EQ(count->getMax()->getLong(), 10);
}

TEST_F(UspStitchSnapshotTest, withoutAProcessedCombinationThereIsNoSnapshot)
{
    bool ok = true;
    EXPECT_FALSE(snapshot(-1, -1, rangeParameter({-4.0, 4.0}), ok));
    CElementRef root(factory.createCombination());
    root->addChild(makePattern({{{0.0F, 1.0F, 0.0F}, {1.0F, 1.0F, 0.0F}}}));
    take(root, false);
    EXPECT_FALSE(snapshot(-1, -1, rangeParameter({-4.0, 4.0}), ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(picture->getPatternCount(), 0);
    takeTrace();
}

// A change pattern (type 44) sews the offsets of the next pattern that is
// no letter, turned by the combination angle, in place of its own feeds.
TEST_F(UspStitchSnapshotTest, aChangePatternSewsTheOffsetsOfThePatternAfterIt)
{
    struct SCase {
        float angle;
        std::vector<std::string> stitches;
    };
    const std::vector<SCase> cases{
        // The skip start keeps its own feed; the others take (0.3, 1.2) and
        // the balance (50, -40). The skip stop (-1000 + 300) brings the sum
        // of the moves back to 0 and closes back to the start (0, 1000).
        {0.0F, {"0 1000 0 0 1100", "1300 1200 50 -40 0100", "-1300 2200 50 -40 0101", "0 -1000 0 0 1100"}},
        // Turned by 90 degrees: the needle positions turn to 0 and the
        // start's feed (0, 1) to (-1, 0) (commands turn the other way round);
        // the offsets turn to (-1.2, 0.3) and (40, 50); a turned combination
        // does not bring the moves back, the closing pair still goes to
        // the start (-1000, 0).
        {90.0F, {"-1000 0 0 0 1100", "-1200 300 40 50 0100", "-2200 300 40 50 0101", "1000 0 0 0 1100"}},
    };
    for (const SCase& item : cases) {
        CElementRef root(factory.createCombination());
        root->addChild(makePattern({{{0.0F, 1.0F, 0.0F}, {1.0F, 1.0F, 0.0F}, {-1.0F, 1.0F, 0.0F}}}));
        root->addChild(makePattern({{{0.0F, 2.0F, 0.0F}, {1.0F, 2.0F, 0.0F}, {-1.0F, 2.0F, 0.0F}}}));
        root->getChild(0)->addOwnParameter(longParameter(Param::SEW_PATTERN_TYPE, 44));
        takeProcessed(root);
        for (const auto& [id, value] :
             {std::pair{Param::SEW_CHANGE_PATTERN_OFFSET_X, 300}, std::pair{Param::SEW_CHANGE_PATTERN_OFFSET_Y, 1200},
              std::pair{Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, 50},
              std::pair{Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y, -40}}) {
            stitchproctest::addLink(*root->getChild(1), longParameter(id, value));
        }
        if (item.angle != 0.0F) {
            stitchproctest::addLink(
                *root, stitchproctest::floatParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE, item.angle));
        }
        bool ok = true;
        ASSERT_TRUE(snapshot(0, -1, rangeParameter({-4.0, 4.0}), ok));
        const std::vector<SPictureSegment> content = contentOf(*picture);
        ASSERT_EQ(content.size(), 1U);
        EXPECT_EQ(content[0].stitches, item.stitches) << item.angle;
    }
}

// Balance comes from the links above the action; with selective balance
// only the actions marked for it take the X balance.
TEST_F(UspStitchSnapshotTest, selectiveBalanceAppliesOnlyToMarkedActions)
{
    CElementRef root(factory.createCombination());
    root->addChild(makePattern({{{0.0F, 1.0F, 0.0F}, {1.0F, 1.0F, 0.0F}, {-1.0F, 1.0F, 0.0F}, {0.0F, 1.0F, 0.0F}}}));
    USP::AElement& segment = *root->getChild(0)->getChild(0);
    segment.addOwnParameter(boolParameter(Param::SEW_SEGMENT_HAS_SELECTIVE_BALANCE_X, true));
    segment.getChild(1)->addOwnParameter(boolParameter(Param::SEW_ACTION_HAS_TO_BE_X_BALANCED, true));
    takeProcessed(root);
    stitchproctest::addLink(segment, stitchproctest::floatParameter(Param::SEW_BALANCE_X, 0.5F));
    stitchproctest::addLink(segment, stitchproctest::floatParameter(Param::SEW_BALANCE_Y, 0.25F));
    bool ok = true;
    ASSERT_TRUE(snapshot(-1, -1, rangeParameter({-4.0, 4.0}), ok));
    const std::vector<SPictureSegment> content = contentOf(*picture);
    ASSERT_EQ(content.size(), 1U);
    // The machine's feed limits scale the balances: 1.08 across, 5.0 along.
    const std::vector<std::string> expected{"0 1000 0 0 1100", "1000 1000 540 1250 0100", "-1000 1000 0 1250 0100",
                                            "0 2000 0 1250 0101", "0 -1000 0 0 1100"};
    EXPECT_EQ(content[0].stitches, expected);
}

// Two patterns of three segments (feeds 1, 2 and 3 mm), each segment
// needle 0, 1, 0.
TEST_F(UspStitchSnapshotTest, theSnapshotCoversTheCombinationAPatternOrASegment)
{
    CElementRef root(factory.createCombination());
    for (std::int32_t index = 0; index < 2; ++index) {
        root->addChild(makePattern({{{0.0F, 1.0F, 0.0F}, {1.0F, 1.0F, 0.0F}, {-1.0F, 1.0F, 0.0F}},
                                    {{0.0F, 2.0F, 0.0F}, {1.0F, 2.0F, 0.0F}, {-1.0F, 2.0F, 0.0F}},
                                    {{0.0F, 3.0F, 0.0F}, {1.0F, 3.0F, 0.0F}, {-1.0F, 3.0F, 0.0F}}}));
    }
    takeProcessed(root);
    struct SCase {
        std::int32_t pattern;
        std::int32_t segment;
        std::vector<std::pair<std::int32_t, std::int32_t>> records;
    };
    const std::vector<SCase> cases{
        {-1, -1, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}},
        {1, -1, {{1, 0}, {1, 1}, {1, 2}}},
        {0, 1, {{0, 1}}},
        {1, 2, {{1, 2}}},
    };
    for (const SCase& item : cases) {
        bool ok = true;
        ASSERT_TRUE(snapshot(item.pattern, item.segment, rangeParameter({-4.0, 4.0}), ok));
        std::vector<std::pair<std::int32_t, std::int32_t>> records;
        for (const SPictureSegment& segment : contentOf(*picture)) {
            records.emplace_back(segment.pattern, segment.segment);
        }
        EXPECT_EQ(records, item.records) << item.pattern << " " << item.segment;
    }
    // A segment in the middle of its pattern: its skip stop is a plain move,
    // no closing pair.
    bool ok = true;
    ASSERT_TRUE(snapshot(0, 1, rangeParameter({-4.0, 4.0}), ok));
    const std::vector<SPictureSegment> content = contentOf(*picture);
    ASSERT_EQ(content.size(), 1U);
    EXPECT_EQ(content[0].stitches,
              (std::vector<std::string>{"0 2000 0 0 1100", "1000 2000 0 0 0100", "-1000 2000 0 0 1100"}));
    // Numbers that name nothing give no snapshot.
    EXPECT_FALSE(snapshot(5, -1, rangeParameter({-4.0, 4.0}), ok));
}

// The feeds grow by the elongation set since the pattern was processed.
TEST_F(UspStitchSnapshotTest, anElongationSinceProcessingStretchesTheFeeds)
{
    struct SCase {
        double noted;  // the factor the pattern noted when it was processed
        float now;     // 0: no elongation link
        std::vector<std::string> stitches;
    };
    const std::vector<SCase> cases{
        {1.0, 0.0F, {"0 1000 0 0 1100", "1000 1000 0 0 0100", "-1000 2000 0 0 0101", "0 -1000 0 0 1100"}},
        {1.0, 1.5F, {"0 1500 0 0 1100", "1000 1500 0 0 0100", "-1000 3000 0 0 0101", "0 -1500 0 0 1100"}},
        {2.0, 1.0F, {"0 500 0 0 1100", "1000 500 0 0 0100", "-1000 1000 0 0 0101", "0 -500 0 0 1100"}},
        // Nothing noted: nothing to compare with.
        {0.0, 1.5F, {"0 1000 0 0 1100", "1000 1000 0 0 0100", "-1000 2000 0 0 0101", "0 -1000 0 0 1100"}},
    };
    for (const SCase& item : cases) {
        CElementRef root(factory.createCombination());
        root->addChild(makePattern({{{0.0F, 1.0F, 0.0F}, {1.0F, 1.0F, 0.0F}, {-1.0F, 1.0F, 0.0F}}}));
        takeProcessed(root);
        root->getChild(0)->setElongationSizeFactor(item.noted);
        if (item.now != 0.0F) {
            stitchproctest::addLink(*root->getChild(0),
                                    stitchproctest::floatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, item.now));
        }
        bool ok = true;
        ASSERT_TRUE(snapshot(-1, -1, rangeParameter({-4.0, 4.0}), ok));
        const std::vector<SPictureSegment> content = contentOf(*picture);
        ASSERT_EQ(content.size(), 1U);
        EXPECT_EQ(content[0].stitches, item.stitches) << item.noted << " " << item.now;
    }
}

// Records every control-link observer call.
class CCallCounter : public USPI::IUniversalSewingProcessorParameterObserver {
public:
    void onCLChangeRange(std::int32_t /*paramId*/) override { ++calls; }
    void onCLChangeScope(std::int32_t /*paramId*/) override { ++calls; }
    void onCLChangeValue(std::int32_t /*paramId*/) override { ++calls; }
    void onCLEnterScope(std::int32_t /*paramId*/) override { ++calls; }
    void onCLExitScope(std::int32_t /*paramId*/) override { ++calls; }
    std::int32_t calls{0};
};

TEST_F(UspStitchSnapshotTest, theSnapshotLeavesTheWalkAndTheObserversAlone)
{
    CElementRef root(factory.createCombination());
    for (std::int32_t index = 0; index < 2; ++index) {
        root->addChild(makePattern({{{0.5F, 1.0F, 0.0F}, {1.0F, 2.0F, 0.0F}, {-1.0F, 1.5F, 0.0F}, {0.0F, 1.0F, 0.0F}},
                                    {{0.0F, 1.0F, 0.0F}, {0.5F, 1.0F, 0.2F}, {-0.5F, 1.0F, 0.0F}}}));
    }
    takeProcessed(root);
    // The fitted commands of an undisturbed walk.
    std::vector<std::string> undisturbed;
    for (std::int32_t index = 0; index < 12; ++index) {
        const RcCommandPtr command = processor.getNextFittedCommand(0);
        undisturbed.push_back(
            command ? std::to_string(command->getMyAbsoluteX()) + " " + std::to_string(command->getMyFFY()) : "none");
    }
    ASSERT_TRUE(processor.rewind(-1, -1, -1, 0));

    CCallCounter inputs;
    CCallCounter outputs;
    processor.addControlInputObserver(&inputs);
    processor.addStateOutputObserver(&outputs);
    std::vector<std::string> walked;
    for (std::int32_t index = 0; index < 12; ++index) {
        if (index == 5) {
            std::int32_t pattern = 0;
            std::int32_t segment = 0;
            std::int32_t action = 0;
            processor.getMainIterator().getPosition(pattern, segment, action);
            const double lastX = processor.getMainIterator().getLastX();
            const std::int32_t callsBefore = inputs.calls + outputs.calls;
            bool ok = true;
            ASSERT_TRUE(snapshot(-1, -1, rangeParameter({-4.0, 4.0}), ok));
            EXPECT_EQ(inputs.calls + outputs.calls, callsBefore);
            EXPECT_FALSE(processor.isSnapshotMode());
            std::int32_t after[3] = {0, 0, 0};
            processor.getMainIterator().getPosition(after[0], after[1], after[2]);
            EXPECT_EQ(after[0], pattern);
            EXPECT_EQ(after[1], segment);
            EXPECT_EQ(after[2], action);
            EXPECT_DOUBLE_EQ(processor.getMainIterator().getLastX(), lastX);
            EXPECT_EQ(picture->getPatternCount(), 2);
        }
        const RcCommandPtr command = processor.getNextFittedCommand(0);
        walked.push_back(command ? std::to_string(command->getMyAbsoluteX()) + " " + std::to_string(command->getMyFFY())
                                 : "none");
    }
    EXPECT_EQ(walked, undisturbed);
    // The observers are told again once the snapshot is over.
    EXPECT_GT(inputs.calls + outputs.calls, 0);
    processor.removeControlInputObserver(&inputs);
    processor.removeStateOutputObserver(&outputs);
}

// The five assembled commands of a pattern of six actions, each as "AbsX FFY".
class UspHistoryListTest : public UspStitchSnapshotTest {
protected:
    void SetUp() override
    {
        UspStitchSnapshotTest::SetUp();
        CElementRef root(factory.createCombination());
        root->addChild(makePattern({{{0.0F, 0.5F, 0.0F},
                                     {1.0F, 1.0F, 0.0F},
                                     {-1.0F, 1.5F, 0.0F},
                                     {0.5F, 2.0F, 0.0F},
                                     {0.5F, 2.5F, 0.0F},
                                     {0.5F, 3.0F, 0.0F}}}));
        takeProcessed(root);
    }
    static std::vector<std::string> describeAll(const USP::CCommandList& list)
    {
        std::vector<std::string> result;
        for (const RcCommandPtr& command : list) {
            char text[48];
            std::snprintf(text, sizeof(text), "%.3f %.3f", command->getMyAbsoluteX(), command->getMyFFY());
            result.emplace_back(text);
        }
        return result;
    }
    // The first action's start merges the second; the last, a skip stop,
    // closes back to the start.
    const std::vector<std::string> myPass{"0.000 1.500", "1.000 1.500", "0.000 2.000", "0.500 2.500", "1.000 3.500"};
};

TEST_F(UspHistoryListTest, theRingFormTakesTheCommandsBeforeAPosition)
{
    struct SCase {
        std::int32_t position;
        std::int32_t count;
        std::vector<std::size_t> taken;
    };
    const std::vector<SCase> cases{
        {2, 3, {4, 0, 1}},
        {0, 2, {3, 4}},
        // The end position is one place of the ring: from it, back to the last.
        {5, 2, {3, 4}},
        {7, 2, {4, 0}},
        {1, 7, {4, 0, 1, 2, 3, 4, 0}},
    };
    for (const SCase& item : cases) {
        USP::CCommandList list;
        list.pushBack(USP::CCommand::create(USP::CCommand::eSew, 9.0, 0.0, 9.0, -10.0, 10.0, 0.0));
        ASSERT_TRUE(processor.getDualLayeredHistoryCommandList(USP::CProcessor::SRingHistory{}, list, item.count, 0,
                                                               item.position));
        std::vector<std::string> expected;
        for (const std::size_t index : item.taken) {
            expected.push_back(myPass[index]);
        }
        expected.push_back("9.000 9.000");
        EXPECT_EQ(describeAll(list), expected) << item.position << " " << item.count;
    }
}

TEST_F(UspHistoryListTest, theClampedFormAnswersOnlyForAProcessedCombination)
{
    USP::CCommandList list;
    // Negative numbers are clamped to the start of the first pattern.
    ASSERT_TRUE(processor.getDualLayeredHistoryCommandList(list, 2, -1, -1, -1));
    EXPECT_EQ(describeAll(list), (std::vector<std::string>{myPass[3], myPass[4]}));
    // A pattern that is not there: nothing, and still true.
    list.clear();
    EXPECT_TRUE(processor.getDualLayeredHistoryCommandList(list, 2, 3, 0, 0));
    EXPECT_TRUE(list.isEmpty());
    processor.reset(true);
    EXPECT_FALSE(processor.getDualLayeredHistoryCommandList(list, 2, 0, 0, 0));
    EXPECT_TRUE(list.isEmpty());
}

}  // namespace
