// The in-operation that selects a pattern of the loaded combination when `SEW_ELEMENT_PATTERN_INDEX` is asked to change.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

class CSwcCombinationStarter;

// Restarts sewing at the start of the requested pattern; the request is not
// written into the combination.
class CInOpSelectPattern : public CInOperation {
public:
    explicit CInOpSelectPattern(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;

private:
    CSwcCombinationStarter* m_starter;
};

}  // namespace SWC
