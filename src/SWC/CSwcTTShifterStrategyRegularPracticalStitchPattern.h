// The thread tension of a regular practical stitch from the stored table "SWC_TTARegPractical" by stitch width and length.
#pragma once

#include "SWC/ASwcTTShifterStoredTableStrategy.h"

namespace SWC {

// The table holds ten times the tension. Per stitch `adjustThreadTension`
// gives the table tension; on selection (`prepareScaling`, then `refresh`)
// the axis offset makes up the difference to the pattern's own tension
// where the strategy is not shown to the operator (parameter 418 false).
class CSwcTTShifterStrategyRegularPracticalStitchPattern : public ASwcTTShifterStoredTableStrategy {
public:
    static constexpr const char* kClassName = "SWC_TTARegPractical";

    explicit CSwcTTShifterStrategyRegularPracticalStitchPattern(const CSwcConfiguration* configuration);

    // The value: the table at width and length on the 0.05 grid, ÷ 10;
    // untouched while there is no table.
    bool adjustThreadTension(double& aValue, double& aFactor) override;
    bool applyThreadTension(PARI::CParameterRef& aParameter) override;
    // `applyThreadTension` with a copy of the current parameter 215.
    void refresh() override;

    // Remembers the current width and length and marks the next update the first.
    void prepareScaling();

    bool isFirstUpdate() const { return myIsFirstUpdate; }

private:
    // The table at the gridded width and length; both 0 where the scale is unset.
    bool lookUpStitch(double& aWidth, double& aLength, double& aValue);
};

}  // namespace SWC
