// The sewing-side editor that stretches patterns by a whole factor (`SEW_ELONGATION_FACTOR`) by inserting whole stitches.
#pragma once

#include "USP/CSwcEditor.h"

#include <cstdint>

namespace USP {

// The stitch manager makes it for one run (`applyElongation`) and calls
// `elongateByInteger`. Every stitch of a straight segment is repeated, and
// between the two stitches of every satin pair further pairs are laid. A
// run first gives segments that hold inserted stitches their plain
// stitches back, so it always starts from the plain pattern; each segment
// keeps the factor it was elongated by, and a pattern whose segments keep
// the wanted factor is not touched.
class CSwcEditorElongationByIntegerOnly : public CSwcEditor {
public:
    CSwcEditorElongationByIntegerOnly(CSwcCombinationSupplier* supplier, IStitchManager* stitchManager,
                                      IUspManager& root);

    // Every pattern of the tree editor's combination; false without a tree
    // editor or when a step failed.
    bool elongateByInteger() override;
    // Whether every segment keeps the pattern's factor (1 without one).
    virtual bool isElongatedByFactor(const CElementRef& combination, std::int32_t patternIndex);
    // Whether each segment holds the inserted stitches its factor asks for;
    // a pattern is left alone only when this holds as well as the kept factor.
    virtual bool checkInsertedStitches(const CElementRef& combination, std::int32_t patternIndex);

    bool elongatePattern(const CElementRef& combination, std::int32_t patternIndex);
    bool restoreSegments(std::int32_t patternIndex);
    bool elongateSegments(std::int32_t patternIndex, std::int32_t factor);
    bool elongateSatinSegment(const CElementRef& segment, std::int32_t factor, std::int32_t segmentIndex,
                              std::int32_t patternIndex);
    bool elongateSubdividedSegment(const CElementRef& segment, std::int32_t factor, std::int32_t segmentIndex,
                                   std::int32_t patternIndex);

private:
    // The number of inserted stitches that follow one another from `first`
    // up to the last stitch (not included).
    static std::int32_t countInsertedRun(const AElement& segment, std::int32_t first);
};

}  // namespace USP
