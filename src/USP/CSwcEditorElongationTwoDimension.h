// The elongation strategy of two factors: the lateral moves stretched by `SEW_ELONGATION_X`, the feed by `SEW_ELONGATION_Y`.
#pragma once

#include "USP/CSwcEditorElongator.h"

#include <cstdint>

namespace USP {

// The styles mean what they mean for the one-factor strategy; the satin
// density is `SEW_ELONGATION_SATIN_DENSITY`. Every rebuilt segment gets the
// long-stitch first pass (a skip-stitch segment only the second), and the
// pattern is not recalculated after its segments.
class CSwcEditorElongationTwoDimension : public CSwcEditorElongator {
public:
    // The density without the property and with it but without a value (mm).
    static constexpr float kDensityWithoutProperty = 0.3F;
    static constexpr float kDensityWithoutValue = 0.35F;

    explicit CSwcEditorElongationTwoDimension(CSwcEditorHelper& helper) : CSwcEditorElongator(helper) {}

    bool elongateAllSegments(const CElementRef& pattern, std::int32_t patternIndex) override;
    // Style 0, as for one factor.
    virtual bool restoreSourceStitches(const CElementRef& segment, std::int32_t segmentIndex,
                                       std::int32_t patternIndex);
    // Style 1.
    virtual bool elongateAccordingSatinStyle(const CElementRef& segment, float fx, float fy, float density,
                                             double nextFirstX);
    // Style 2.
    virtual bool elongateBySubdivision(const CElementRef& segment, float fx, float fy, std::int32_t segmentIndex,
                                       std::int32_t patternIndex, double nextFirstX);

    // As the one-factor form, with X stretched by `fx` and Y by `fy`.
    static bool toAbsolutePositions(CElementVector& list, float fx, float fy, double extraX, double& minX, double& maxX,
                                    double& xEnd, double& yEnd, double& lastY);
};

}  // namespace USP
