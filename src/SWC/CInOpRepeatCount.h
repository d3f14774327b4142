// The in-operation of the repeat counts of the combination, the pattern and the segment.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

// A requested repeat count is written into the combination as the generic
// in-operation writes; increments are no way to change it.
class CInOpRepeatCount : public CInOperation {
public:
    explicit CInOpRepeatCount(ISewingController* controller);

    // Asserts: no delivery path hands a repeat count as an increment.
    void onParameterChanged(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
