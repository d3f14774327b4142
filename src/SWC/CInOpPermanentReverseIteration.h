// The in-operation of `SEW_PERMANENT_REVERSE_ITERATION`: a request switches permanent reverse sewing.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

// Writes `SEW_PERMANENT_REVERSE_Y` with the request's value as a flag; the
// iteration itself is never written (it is published from the reverse
// flag). A request without value, or no processor, writes nothing.
class CInOpPermanentReverseIteration : public CInOperation {
public:
    explicit CInOpPermanentReverseIteration(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
