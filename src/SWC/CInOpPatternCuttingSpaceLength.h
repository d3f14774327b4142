// The in-operation of a buttonhole's cutting-space length and the darning length, which share one value.
#pragma once

#include "SWC/CInOperation.h"

#include <cstdint>

namespace SWC {

class CSwcCombinationStarter;

// Bound to `SEW_PATTERN_DARNING_LENGTH` and
// `SEW_PATTERN_CUTTING_SPACE_LENGTH`: both lengths get the requested value.
// While the machine stands the pattern then replays the length it measured
// (`SEW_LENGTH_CONTROL_MODE` 1) from the length-measurement pattern.
class CInOpPatternCuttingSpaceLength : public CInOperation {
public:
    // The combination starter is the controller's and not owned.
    explicit CInOpPatternCuttingSpaceLength(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;

private:
    CSwcCombinationStarter* m_starter{nullptr};
};

}  // namespace SWC
