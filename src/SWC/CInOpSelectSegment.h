// The in-operation that selects a segment of the current pattern when `SEW_ELEMENT_SEGMENT_INDEX` is asked to change.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

class CSwcCombinationStarter;

// Restarts sewing at the requested segment of the pattern the processor
// reports as current; the request is not written into the combination. The
// index comes from outside: one that is no number or names no segment of
// the current pattern is refused with an Error line.
class CInOpSelectSegment : public CInOperation {
public:
    explicit CInOpSelectSegment(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;

private:
    CSwcCombinationStarter* m_starter;
};

}  // namespace SWC
