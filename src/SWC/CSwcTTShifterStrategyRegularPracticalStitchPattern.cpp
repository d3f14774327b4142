/*
 * Finds a stitch's tension in the stored table by gridded width and length and passes it on in one
 * of two ways. `adjustThreadTension` hands the value back for a single stitch.
 * `applyThreadTension` either puts the difference on the axis as an offset or writes a new TEMP
 * tension that keeps the operator's change in proportion. That proportion needs the size of the
 * stitch before, so `prepareScaling` has to run ahead of `refresh` on a new selection.
 */
#include "SWC/CSwcTTShifterStrategyRegularPracticalStitchPattern.h"

#include "SWC/CSwcThreadTensionInputs.h"

#include "PARI/CVariant.h"

#include <string>

namespace SWC {

namespace {

// A stored entry of 35 means a tension of 3.5. `lookUpStitch` returns the raw entry, so its
// callers divide.
constexpr double kTableScale = 10.0;
using Inputs = CSwcThreadTensionInputs;

}  // namespace

CSwcTTShifterStrategyRegularPracticalStitchPattern::CSwcTTShifterStrategyRegularPracticalStitchPattern(
    const CSwcConfiguration* configuration)
    : ASwcTTShifterStoredTableStrategy(configuration, kClassName)
{
}

// A scale without a value leaves the size remembered before. The sizes are stored as read; the
// 0.05 grid is applied only in `lookUpStitch`.
void CSwcTTShifterStrategyRegularPracticalStitchPattern::prepareScaling()
{
    double width = 0.0;
    if (Inputs::getStitchWidth(width)) {
        myLastStitchWidth = width;
    }
    double length = 0.0;
    if (Inputs::getStitchLength(length)) {
        myLastStitchLength = length;
    }
    myIsFirstUpdate = true;
}

bool CSwcTTShifterStrategyRegularPracticalStitchPattern::lookUpStitch(double& aWidth, double& aLength, double& aValue)
{
    // The getters leave their argument when the scale is unset, so these zeros become the lookup
    // keys in that case.
    aWidth = 0.0;
    aLength = 0.0;
    Inputs::getStitchWidth(aWidth);
    Inputs::getStitchLength(aLength);
    aWidth = Inputs::toScalingGrid(aWidth);
    aLength = Inputs::toScalingGrid(aLength);
    return getCorrespondingThreadTensionValue(aWidth, aLength, aValue);
}

bool CSwcTTShifterStrategyRegularPracticalStitchPattern::adjustThreadTension(double& aValue, double& /*aFactor*/)
{
    double width = 0.0;
    double length = 0.0;
    double value = 0.0;
    const bool found = lookUpStitch(width, length, value);
    if (found) {
        aValue = value / kTableScale;
    }
    if (Inputs::isInfoTraced()) {
        Inputs::traceInfo("CSwcTTShifterStrategyRegularPracticalStitchPattern::adjustThreadTension( ScaleX = " +
                          Inputs::number(width) + ", ScaleY = " + Inputs::number(length) +
                          " ) value = " + Inputs::number(aValue));
    }
    return found;
}

bool CSwcTTShifterStrategyRegularPracticalStitchPattern::applyThreadTension(PARI::CParameterRef& /*aParameter*/)
{
    const PARI::CParameterRef current = Inputs::getCurrentParameter(Inputs::kSewThreadTension);
    if (!current) {
        return false;
    }
    const PARI::CParameterRef tension(current->clone());
    double width = 0.0;
    double length = 0.0;
    double tableValue = 0.0;
    const bool found = lookUpStitch(width, length, tableValue);
    const double t = tableValue / kTableScale;
    if (Inputs::isInfoTraced()) {
        Inputs::traceInfo("CSwcTTShifterStrategyRegularPracticalStitchPattern::applyThreadTension( ScaleX = " +
                          Inputs::number(width) + ", ScaleY = " + Inputs::number(length) +
                          " ) value = " + Inputs::number(t));
    }
    double temp = 0.0;
    double defaultValue = 0.0;
    double delta = 0.0;
    // The operator's change counts only if both layers exist: TEMP 4.0 over DEFAULT 3.5 gives 0.5,
    // otherwise it stays 0.
    if (Inputs::getLayerValue(tension, PARI::kLayerTemp, temp) &&
        Inputs::getLayerValue(tension, PARI::kLayerDefault, defaultValue)) {
        delta = temp - defaultValue;
    }
    double base = 0.0;
    if (Inputs::isStoreSwitchOff(Inputs::kSewShowThreadTensionStrategy) &&
        Inputs::getLayerValue(tension, PARI::kLayerDefault, base)) {
        // The operator does not see the strategy: the axis makes up the
        // difference between the table and the pattern's own tension.
        Inputs::getLayerValue(tension, PARI::kLayerUser, base);
        // `base` is the USER value if there is one, else DEFAULT. A table tension of 3.8 over a
        // base of 3.5 gives an offset of 0.3. This path returns before the remembered size and the
        // first-update flag change.
        Inputs::setAxisOffset(static_cast<float>(t - base));
        return found;
    }
    Inputs::setAxisOffset(0.0F);
    double oldValue = 0.0;
    // The old entry must be read before the remembered size is overwritten below. With entries 30
    // before and 36 now, a change of 0.5 becomes 0.6, and 3.6 + 0.6 gives 4.2.
    getCorrespondingThreadTensionValue(myLastStitchWidth, myLastStitchLength, oldValue);
    double newValue = 0.0;
    getCorrespondingThreadTensionValue(width, length, newValue);
    myLastStitchWidth = width;
    myLastStitchLength = length;
    // The operator's change carried over in proportion to the table; a table
    // value of 0 has no proportion, so the change is dropped.
    const double carried = oldValue != 0.0 ? newValue * delta / oldValue + t : t;
    // The first update after `prepareScaling` only records the size; writing TEMP starts with the
    // second.
    if (!myIsFirstUpdate) {
        const PARI::CParameterRef again = Inputs::getCurrentParameter(Inputs::kSewThreadTension);
        if (again) {
            const PARI::CParameterRef copy(again->clone());
            copy->setValue(new PARI::CVariant(static_cast<float>(carried)));
            Inputs::setCurrentParameter(copy, false, PARI::kLayerTemp);
        }
    }
    myIsFirstUpdate = false;
    return found;
}

// The copy may be empty, because `applyThreadTension` fetches the tension itself and does not read
// its argument.
void CSwcTTShifterStrategyRegularPracticalStitchPattern::refresh()
{
    const PARI::CParameterRef scale = Inputs::getCurrentParameter(Inputs::kSewScaleX);
    PARI::CParameterRef copy = scale ? PARI::CParameterRef(scale->clone()) : PARI::CParameterRef();
    applyThreadTension(copy);
}

}  // namespace SWC
