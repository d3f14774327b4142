// The elongation strategy of one factor: every segment stretched along the feed by `SEW_ELONGATION_SIZE_FACTOR`, satin columns at the stitch density.
#pragma once

#include "USP/CSwcEditorElongator.h"

#include <cstdint>

namespace USP {

// The style of a segment (`SEW_ELONGATION_STYLE`, inherited) decides how
// it is rebuilt from its source actions: 0 the sources as they are, 1 a
// satin column laid out again at the density, 2 (and no style) every stitch
// stretched and split into equal sub-stitches. Without the factor property
// every segment is simply rebuilt from its sources. Long stitches and the
// triple stitch are applied around the style step.
class CSwcEditorElongationOneDimension : public CSwcEditorElongator {
public:
    // The density where the pattern has none (mm).
    static constexpr float kDefaultDensity = 0.35F;

    explicit CSwcEditorElongationOneDimension(CSwcEditorHelper& helper) : CSwcEditorElongator(helper) {}

    bool elongateAllSegments(const CElementRef& pattern, std::int32_t patternIndex) override;
    // Style 0: the source stitches back, FFX folded into X. False for a
    // segment of fewer than two stitches or when a source is missing.
    virtual bool restoreSourceStitches(const CElementRef& segment, std::int32_t segmentIndex,
                                       std::int32_t patternIndex);
    // Style 1.
    virtual bool elongateAccordingSatinStyle(const CElementRef& segment, float factor, float density,
                                             double nextFirstX);
    // Style 2.
    virtual bool elongateBySubdivision(const CElementRef& segment, float factor, std::int32_t segmentIndex,
                                       std::int32_t patternIndex, double nextFirstX);

    // The relative moves of `list` turned into positions with Y stretched
    // by `factor`; `extraX` is added to the last move. `minX`/`maxX` widen
    // to the positions; gives the end position and the last entry's Y
    // before the change. False for an empty list.
    static bool toAbsolutePositions(CElementVector& list, double factor, double extraX, double& minX, double& maxX,
                                    double& xEnd, double& yEnd, double& lastY);
};

}  // namespace USP
