/*
 * Turns each reported needle move, scale change or thread consumption into one thread-tension
 * offset and passes it to `applyOffset`, along with the method's name and a text of the input. The
 * offset comes from a linear formula weighted by `myEmphasis`, from fixed steps, or from the
 * empirical lookup.
 */
#include "SWC/CSwcThreadTensionShifters.h"

#include "SWC/CSwcThreadTensionInputs.h"

#include <cmath>
#include <string>

namespace SWC {

namespace {

// Must stay half of the full swing, so that positions from -4.5 to 4.5 map onto 0 to 1.
constexpr float kHalfNeedleSwingMm = 4.5F;
constexpr float kNeedleSwingMm = 9.0F;

std::string positionsText(float aOld, float aNew)
{
    return "old = " + CSwcThreadTensionInputs::number(aOld) + ", new = " + CSwcThreadTensionInputs::number(aNew);
}

}  // namespace

void CSwcTTSNeedlePositionControlled::notifyNewNeedlePosition(float aOldPosition, float aNewPosition)
{
    // With an emphasis of 1 the centre gives 0.5 and the right end at 4.5 gives 1. The old
    // position goes into the text only.
    const float offset = myEmphasis * (aNewPosition + kHalfNeedleSwingMm) / kNeedleSwingMm;
    applyOffset("CSwcTTSNeedlePositionControlled::notifyNewNeedlePosition", positionsText(aOldPosition, aNewPosition),
                offset);
}

void CSwcTTSPelvoStrategyNeedleStrokeControlled::notifyNewNeedlePosition(float aOldPosition, float aNewPosition)
{
    const float stroke = std::fabs(aOldPosition - aNewPosition);
    // The starting value stands for strokes above 6.
    float offset = 0.1F;
    // The upper bounds are inclusive: a stroke of 2.0 gives 0.05, one of 2.1 gives 0.075.
    // `myEmphasis` has no part in these steps.
    if (stroke <= 1.0F) {
        offset = 0.0F;
    } else if (stroke <= 2.0F) {
        offset = 0.05F;
    } else if (stroke <= 6.0F) {
        offset = 0.075F;
    }
    applyOffset("CSwcTTSPelvoStrategyNeedleStrokeControlled::notifyNewNeedlePosition",
                positionsText(aOldPosition, aNewPosition), offset);
}

void CSwcTTSSignedNeedleStrokeControlled::notifyNewNeedlePosition(float aOldPosition, float aNewPosition)
{
    // The sign follows the direction: from 4.5 to -4.5 gives plus the emphasis, the way back gives
    // minus the emphasis.
    const float offset = myEmphasis * (aOldPosition - aNewPosition) / kNeedleSwingMm;
    applyOffset("CSwcTTSSignedNeedleStrokeControlled::notifyNewNeedlePosition",
                positionsText(aOldPosition, aNewPosition), offset);
}

void CSwcTTSUnsignedNeedleStrokeControlled::notifyNewNeedlePosition(float aOldPosition, float aNewPosition)
{
    // Both directions raise the offset alike; a stroke of 3 gives a third of the emphasis.
    const float offset = myEmphasis * std::fabs(aOldPosition - aNewPosition) / kNeedleSwingMm;
    applyOffset("CSwcTTSUnsignedNeedleStrokeControlled::notifyNewNeedlePosition",
                positionsText(aOldPosition, aNewPosition), offset);
}

void CSwcTTShifterEmpiricalStrategyNeedleStrokeControlled::notifyNewNeedlePosition(float aOldPosition,
                                                                                   float aNewPosition)
{
    // The lookup's outcome is not checked, so the offset is 0 if it leaves the value alone.
    double value = 0.0;
    getCorrespondigEmpiricalThreadTensionShiftValue(static_cast<double>(std::fabs(aOldPosition - aNewPosition)), value);
    applyOffset("CSwcTTShifterEmpiricalStrategyNeedleStrokeControlled::notifyNewNeedlePosition",
                positionsText(aOldPosition, aNewPosition), static_cast<float>(value));
}

bool CSwcTTShifterEmpiricalStrategyScaleXControlled::notifyScaleChanged(PARI::CParameterRef& aParameter)
{
    double scale = 0.0;
    if (!CSwcThreadTensionInputs::getValue(aParameter, scale)) {
        return false;
    }
    // Another parameter with a value is accepted with true but leaves the offset alone; false
    // means that no value was set.
    if (aParameter->getId() != CSwcThreadTensionInputs::kSewScaleX) {
        return true;
    }
    double value = 0.0;
    // The key is the bare scale, not the stitch width in millimetres.
    getCorrespondigEmpiricalThreadTensionShiftValue(scale, value);
    applyOffset("CSwcTTShifterEmpiricalStrategyScaleXControlled::notifyScaleChanged",
                "scale = " + CSwcThreadTensionInputs::number(scale), static_cast<float>(value));
    return true;
}

void CSwcTTShifterEmpiricalStrategyThreadConsumptionControlled::notifyNewThreadConsumption(float aConsumptionMm)
{
    // Starts at 0 for the same reason as in the needle-stroke lookup; here the key is the
    // consumption in millimetres.
    double value = 0.0;
    getCorrespondigEmpiricalThreadTensionShiftValue(static_cast<double>(aConsumptionMm), value);
    applyOffset("CSwcTTShifterEmpiricalStrategyThreadConsumptionControlled::notifyNewThreadConsumption",
                "consumption = " + CSwcThreadTensionInputs::number(aConsumptionMm), static_cast<float>(value));
}

}  // namespace SWC
