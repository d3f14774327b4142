// The visual stitch snapshot of the processor core and its command history lists.
#include "CProcessorFixture.h"

#include "USP/CCommand.h"
#include "USP/CCommandIterator.h"
#include "USP/CCommandList.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CParameter.h"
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

TEST_F(UspStitchSnapshotTest, explore)
{
    CElementRef root(factory.createCombination());
    root->addChild(makePattern({{{0.0F, 0.5F, 0.0F}, {1.0F, 1.0F, 0.0F}, {-1.0F, 1.5F, 0.0F}, {0.5F, 2.0F, 0.0F}, {0.5F, 2.5F, 0.0F}, {0.5F, 3.0F, 0.0F}}}));
    takeProcessed(root);
    for (int form = 0; form < 2; ++form) {
        USP::CCommandList list;
        if (form == 0) {
            processor.getDualLayeredHistoryCommandList(USP::CProcessor::SForwardHistory{}, list, 12, 0, -1, -1);
        } else {
            processor.getDualLayeredHistoryCommandList(USP::CProcessor::SRingHistory{}, list, 12, 0, 0);
        }
        for (const RcCommandPtr& c : list) {
            std::fprintf(stderr, "form %d cmd %d absx %.3f ffy %.3f\n", form, c->getType(), c->getMyAbsoluteX(), c->getMyFFY());
        }
    }
}

}  // namespace
