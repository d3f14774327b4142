/*
 * Copies a stitch picture into the export's design through three nested iterator loops, keeping
 * the order; a segment with 10 stitches and repeat count 3 yields 10 entries, since the count is
 * stored and not expanded.
 */
#include "USP/ExpStitchPicture.h"

#include "SWCI/CSewCombinationStitches.h"

namespace USP {

void readExpDesign(const SWCI::CSewCombinationStitches& stitches, SExpDesign& design)
{
    // The loops below only append, so without this reset a reused design would hold the old
    // patterns too.
    design = SExpDesign{};
    design.title = stitches.getTitle();
    SWCI::CSewCombinationStitches::CPatternIterator patterns{};
    stitches.getPatternIterator(patterns);
    SWCI::CSewPatternStitchesRef pattern;
    while (stitches.getNextPattern(patterns, pattern)) {
        // This reference stays good because the pattern list grows again only after this pattern's
        // segments are filled.
        SExpPattern& exported = design.patterns.emplace_back();
        exported.type = pattern->getPatternType();
        SWCI::CSewPatternStitches::CSegmentIterator segments{};
        pattern->getSegmentIterator(segments);
        SWCI::CSewSegmentStitchesRef segment;
        while (pattern->getNextSegment(segments, segment)) {
            SExpSegment& exportedSegment = exported.segments.emplace_back();
            exportedSegment.repeatCount = segment->getRepeatCount();
            exportedSegment.stitches.reserve(segment->getStitchCount());
            SWCI::CSewSegmentStitches::CStitchIterator iterator{};
            segment->getStitchIterator(iterator);
            while (const SWCI::CSewStitch* stitch = segment->getNextStitch(iterator)) {
                // Any nonzero marker or moveFlag becomes true, so 2 and 1 export alike.
                exportedSegment.stitches.push_back(
                    SExpStitch{stitch->stepX, stitch->stepY, stitch->marker != 0, stitch->moveFlag != 0});
            }
        }
    }
}

}  // namespace USP
