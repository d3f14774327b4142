// The in-operation that rewinds to the start of the current pattern (single mode) or of the combination.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

class CSwcCombinationStarter;

// `execute` turns `SEW_MODE_IS_COMBINATION` into the index to rewind; only
// the rewind to the pattern start is provided, the others write a line.
class CInOpPatternRewind : public CInOperation {
public:
    explicit CInOpPatternRewind(ISewingController* controller);

    void execute() override;
    bool notifyChange(const PARI::CParameterRef& parameter) override;

private:
    CSwcCombinationStarter* m_starter;
};

}  // namespace SWC
