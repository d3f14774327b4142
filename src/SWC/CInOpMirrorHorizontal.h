// The in-operation of the horizontal mirroring of the combination and of a pattern.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

// Observes `SEW_COMBINATION_MIRROR_HORIZONTAL` and
// `SEW_PATTERN_MIRROR_HORIZONTAL`. A pattern's mirror is only written; the
// combination's turns the order of its patterns round, so sewing restarts
// at the start of the current pattern and the combination is selected
// again, which reports the rewind at the current position.
class CInOpMirrorHorizontal : public CInOperation {
public:
    explicit CInOpMirrorHorizontal(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
