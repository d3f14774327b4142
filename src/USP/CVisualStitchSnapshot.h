// One visual stitch snapshot: a private command walk in preview mode, drawn into a stitch picture as integer moves.
#pragma once

#include "USP/CCommandIterator.h"
#include "USP/CCommandList.h"
#include "USP/CProcessor.h"
#include "USP/RcCommandPtr.h"

#include "PARI/CParameter.h"

#include <cstdint>
#include <vector>

namespace SWCI {
class CSewCombinationStitches;
class CSewPatternStitches;
class CSewSegmentStitches;
}  // namespace SWCI

namespace USP {

class AElement;
class CCommand;

// Walks a copy of the processor's command walk over the whole combination,
// one pattern or one segment, and draws every run (the commands up to a
// skip stop) into the picture: in 1/1000 of the command units, each
// segment's run as often as the segment repeats. The processor's own walk,
// its position and its links stay as they were; the link observers hear
// nothing while the snapshot runs.
//
// One object serves one snapshot; the processor makes it and throws it away.
class CVisualStitchSnapshot {
public:
    // A range of needle positions X the fitted sewing tool allows.
    struct SRange {
        double lower{0.0};
        double upper{0.0};
    };

    CVisualStitchSnapshot(CProcessor& processor, CProcessor::SStitchStart& start);
    CVisualStitchSnapshot(const CVisualStitchSnapshot&) = delete;
    CVisualStitchSnapshot& operator=(const CVisualStitchSnapshot&) = delete;

    // The picture of `pattern` (-1: all) and `segment` (-1: the whole
    // pattern). `ok` is only ever cleared: when `allowedRange` holds no
    // ranges, and when a needle position of a run lies outside all of them.
    // False when the walk cannot stand on the numbers. The processor checks
    // beforehand that a processed combination is there.
    bool take(std::int32_t pattern, std::int32_t segment, SWCI::CSewCombinationStitches& stitches,
              const PARI::CParameterRef& allowedRange, bool& ok);

    // The picture's horizontal offset: what brings the first stitch of the
    // pattern record added last into the needle swing (+-4.5 mm), else 0.
    static void setHorizontalOffset(SWCI::CSewCombinationStitches& stitches);

private:
    // The parts of `take`.
    void readAllowedRanges(const PARI::CParameterRef& allowedRange, bool& ok);
    void readFeedLimits();
    void addRepeatCount(SWCI::CSewCombinationStitches& stitches);
    bool isStop(std::int32_t pattern, std::int32_t segment);
    void startPattern(AElement* element, SWCI::CSewCombinationStitches& stitches);
    void readChangePatternOffsets();
    bool isTransformed();
    void startSegment(AElement* element);
    void drawCommand(const RcCommandPtr& command, AElement* element, bool& ok, SWCI::CSewCombinationStitches& stitches);
    void applyBalance(CCommand& command, AElement* element);

    // The run of commands since the last run ended, drawn `myRepeat` times
    // into the current segment record; false when a needle position lay
    // outside the allowed ranges.
    bool expandRun(bool onLastSegment, bool endsPass);
    bool isInAllowedRange(double x) const;
    // The integer value of a pattern's link, `fallback` without one.
    std::int32_t valueAt(std::int32_t paramId, std::int32_t pattern, std::int32_t fallback) const;

    CProcessor& myProcessor;
    // The processor's start of the closing stitches; kept from one run to
    // the next.
    CProcessor::SStitchStart& myStart;
    CProcessor::CCommandIterator myIterator;

    // Pattern counter and segment counter of the walk.
    std::int32_t myPatternCounter{-1};
    std::int32_t mySegmentCounter{-1};
    float myCombinationAngle{0.0F};
    float mySegmentAngle{0.0F};
    double myElongation{1.0};
    double myRepeatFactor{1.0};
    SWCI::CSewPatternStitches* myPatternRecord{nullptr};
    SWCI::CSewSegmentStitches* mySegmentRecord{nullptr};
    std::int32_t mySelectedSegment{-1};
    bool myChangePattern{false};
    bool myTransformed{false};
    bool mySideways{false};
    double myOffsetX{0.0};
    double myOffsetY{0.0};
    double myOffsetBalanceX{0.0};
    double myOffsetBalanceY{0.0};
    // How often the next run is drawn.
    std::int32_t myRepeat{0};
    CCommandList myRun;
    std::vector<SRange> myRanges;
    double myFfxMin{-1.08};
    double myFfxMax{1.08};
    double myFfyMin{-6.0};
    double myFfyMax{6.0};
    bool myStopArmed{false};
};

}  // namespace USP
