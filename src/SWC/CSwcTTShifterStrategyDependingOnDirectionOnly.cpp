/*
 * Looks up a tension factor in one stored table by the sum of the pattern's and the combination's
 * orientation angles. `adjustThreadTension` reads both angles afresh at each call, so no direction
 * is kept between calls and `initializeTables` is the only preparation.
 */
#include "SWC/CSwcTTShifterStrategyDependingOnDirectionOnly.h"

#include "SWC/CSwcThreadTensionInputs.h"

#include "PDU/CCorrectionTable.h"
#include "TCSI/Assert.h"

#include <string>

namespace SWC {

namespace {

using Inputs = CSwcThreadTensionInputs;

}  // namespace

CSwcTTShifterStrategyDependingOnDirectionOnly::CSwcTTShifterStrategyDependingOnDirectionOnly(
    const CSwcConfiguration* configuration)
    : ISwcTTShifterStrategyDirectionalSewing(configuration)
{
}

CSwcTTShifterStrategyDependingOnDirectionOnly::~CSwcTTShifterStrategyDependingOnDirectionOnly() = default;

bool CSwcTTShifterStrategyDependingOnDirectionOnly::initializeTables()
{
    myTable = std::make_unique<PDU::CValueCorrection>(kClassName, 1);
    TCSI::check(myTable != nullptr, "CSwcTTShifterStrategyDependingOnDirectionOnly", 10);
    return true;
}

bool CSwcTTShifterStrategyDependingOnDirectionOnly::adjustThreadTension(double& /*aValue*/, double& aFactor)
{
    double angle = 0.0;
    // Without a table or a pattern angle the caller's factor stays as it was.
    if (myTable == nullptr ||
        !Inputs::getValue(Inputs::getCurrentParameter(Inputs::kSewPatternOrientationAngle), angle)) {
        return false;
    }
    double combinationAngle = 0.0;
    // The combination's angle is optional; without it the pattern's angle counts alone.
    if (Inputs::getValue(Inputs::getCurrentParameter(Inputs::kSewCombinationOrientationAngle), combinationAngle)) {
        angle += combinationAngle;
    }
    // Two angles below 360° can add up to more than a turn, as 300° + 90° = 390°, so the sum is
    // wrapped and not each angle.
    angle = Inputs::wrapAngleAbove(Inputs::wrapAngleBelow(angle));
    aFactor = myTable->correct(angle);
    if (Inputs::isInfoTraced()) {
        Inputs::traceInfo("CSwcTTShifterStrategyDependingOnDirectionOnly::adjustThreadTension( angle = " +
                          Inputs::number(angle) + " ) factor = " + Inputs::number(aFactor));
    }
    return true;
}

void CSwcTTShifterStrategyDependingOnDirectionOnly::getDirectionFactor(double aKey, double& aValue)
{
    // The key goes to the table as given, without the wrapping done in `adjustThreadTension`.
    if (myTable != nullptr) {
        aValue = myTable->correct(aKey);
    }
}

void CSwcTTShifterStrategyDependingOnDirectionOnly::setDirection(const PARI::CParameterRef& /*aParameter*/)
{
}

void CSwcTTShifterStrategyDependingOnDirectionOnly::describe(SERI::ISerContext& /*context*/)
{
    // The values are stored with the correction table of the same class name.
}

}  // namespace SWC
