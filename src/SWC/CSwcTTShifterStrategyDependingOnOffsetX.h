// The thread-tension factor by needle offset and stitch length from the stored table "SWC_TTAOffsetXFactor".
#pragma once

#include "SWC/ASwcTTShifterStoredTableStrategy.h"

namespace SWC {

// Row key (offset + 1) × 5, so the centred needle is row 5; the offset is
// taken relative to the restricted range within the machine's range.
class CSwcTTShifterStrategyDependingOnOffsetX : public ASwcTTShifterStoredTableStrategy {
public:
    static constexpr const char* kClassName = "SWC_TTAOffsetXFactor";

    explicit CSwcTTShifterStrategyDependingOnOffsetX(const CSwcConfiguration* configuration);

    // Writes the factor; the value is not touched.
    bool adjustThreadTension(double& aValue, double& aFactor) override;
    // Sets the axis emphasis to the factor and the DEFAULT layer of
    // `aParameter` to the factor × the pattern's DEFAULT tension; nothing
    // calls it.
    bool applyThreadTension(PARI::CParameterRef& aParameter) override;
    // `applyThreadTension` with a copy of the current parameter 214; nothing calls it.
    void refresh() override;
};

}  // namespace SWC
