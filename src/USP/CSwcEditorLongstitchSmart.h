// The smart long-stitch strategy of the sewing-side editors: the left-out stitches are merged into the next sewn one.
#pragma once

#include "USP/CSwcEditorLongstitchClassic.h"

namespace USP {

// Counting mode: the first stitch stays alone, every following group of
// K + 1 stitches becomes one (the last group may be shorter). Marked mode
// (a child but the last carries `SEW_ACTION_CONSIDER_SKIP_STITCHES_COUNT`):
// each stitch marked true is merged into the next one that is not. A merged
// stitch is a copy of the last stitch of its group with the summed X and Y.
class CSwcEditorLongstitchSmart : public CSwcEditorLongstitchClassic {
public:
    // False when the segment is left without children.
    bool firstPass(const CElementRef& segment, const PARI::CParameterRef& skipCount, double& sum) override;
    // True, nothing changed.
    bool secondPass(const CElementRef& segment, const PARI::CParameterRef& skipCount, double& sum) override;
};

}  // namespace USP
