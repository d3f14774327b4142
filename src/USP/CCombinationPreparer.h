// The preparation steps that run over a combination's tree before it is selected: the structure check, the segment closing, the resize and the sideways motion.
#pragma once

#include "USPModel/ElementRefs.h"

#include <cstdint>

namespace USP {

class AElement;
class CProcessor;
class IElementFactory;
class IElementTreeEditor;
class IErrorManager;

// Works in place on the actions of the tree: their X step, Y step,
// sideways feed (FFX) and absolute X (npx). Structural faults are reported
// once through the error manager with the element's path.
class CCombinationPreparer {
public:
    CCombinationPreparer(CProcessor& processor, IErrorManager& errorManager, IElementTreeEditor& editor,
                         IElementFactory& elementFactory);

    // The structure check (errors 58, 11, 10, 9), then for each pattern
    // treated (all for an index below 1) the start clamp into the machine's
    // X range and the segment closing: every segment but the last ends where
    // it started, the last carries the pattern's whole displacement.
    bool checkAndNormalizeCombination(const CElementRef& combination, std::int32_t patternIndex);
    // The segment closing undone: each segment's start offset goes back onto
    // the last step of the segment before it.
    void moveSegmentStartOffsets(AElement& pattern);
    // The pattern resize factors (775, 776) applied relative to those the
    // segments last got, so the same factors twice change nothing the second
    // time; then the check and normalisation.
    bool applyPatternResize(const CElementRef& combination, std::int32_t patternIndex);
    // The sideways motion pass (`SEW_GENERATE_SIDE_WAY_MOTION`, 730).
    bool generateSidewaysMotion(const CElementRef& combination);

    // The machine's X range with the defaults of the preparation.
    void getMachineRanges(double& xMin, double& xMax, double& ffxMin, double& ffxMax, double& yMin, double& yMax);

private:
    // The first action's X step into [xMin, xMax]; the difference goes onto
    // the pattern's last action.
    static void clampStart(AElement& pattern, double xMin, double xMax);
    static void closeSegments(AElement& pattern);
    void resizePattern(AElement& pattern);
    bool treatSidewaysMotion(AElement& pattern);
    static bool isSidewaysCandidate(AElement& pattern, std::int32_t mode);

    CProcessor& myProcessor;
    IErrorManager& myErrorManager;
    IElementTreeEditor& myEditor;
    IElementFactory& myElementFactory;
};

}  // namespace USP
