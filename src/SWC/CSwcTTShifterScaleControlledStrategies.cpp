/*
 * Turns a stitch scale into a thread tension and stores it as the default of the current tension
 * parameter. `refresh` fetches the scale parameter and hands it to `notifyScaleChanged`, which
 * multiplies its value by the key factor, asks the subclass for the tension at that key and sends
 * back a changed clone. The subclasses supply only the scale parameter, the factor and the table.
 */
#include "SWC/CSwcTTShifterScaleControlledStrategies.h"

#include "SWC/CSwcThreadTensionInputs.h"

#include "PARI/CVariant.h"

#include <string>

namespace SWC {

// `className` is kept as a bare pointer, so it has to outlive the object; the subclasses pass
// string literals.
ASwcTTShifterScaleControlled::ASwcTTShifterScaleControlled(const CSwcConfiguration* configuration,
                                                           const char* className, std::int32_t scaleParamId,
                                                           double keyFactor)
    : ISwcThreadTensionShifter(configuration),
      myClassName(className),
      myScaleParamId(scaleParamId),
      myKeyFactor(keyFactor)
{
}

bool ASwcTTShifterScaleControlled::notifyScaleChanged(PARI::CParameterRef& aParameter)
{
    const PARI::CParameterRef tension =
        CSwcThreadTensionInputs::getCurrentParameter(CSwcThreadTensionInputs::kSewThreadTension);
    if (!tension) {
        return false;
    }
    // The default is changed on a clone, so the parameter held as current is not touched before
    // the finished copy is handed over.
    PARI::CParameterRef copy(tension->clone());
    if (copy->hasLayer(PARI::kLayerTemp)) {
        return false;
    }
    double scale = 0.0;
    // Only the shifter's own scale counts: a change of scale X does nothing in the step-stitch
    // shifter. The id is read only once a value was obtained.
    if (!CSwcThreadTensionInputs::getValue(aParameter, scale) || aParameter->getId() != myScaleParamId) {
        return false;
    }
    double value = 0.0;
    // The factor brings the scale to the table's key: a scale X of 0.5 with factor 9 looks up 4.5.
    const bool found = getCorrespondingThreadTensionValue(scale * myKeyFactor, value);
    if (CSwcThreadTensionInputs::isInfoTraced()) {
        CSwcThreadTensionInputs::traceInfo(std::string(myClassName) +
                                           "::notifyScaleChanged( scale = " + CSwcThreadTensionInputs::number(scale) +
                                           " ) ThreadTensionOffset = " + CSwcThreadTensionInputs::number(value));
    }
    copy->setDefault(new PARI::CVariant(static_cast<float>(value)));
    CSwcThreadTensionInputs::setCurrentParameter(copy, true, PARI::kLayerDefault);
    return found;
}

// Pulls the scale instead of waiting for a change notice. The answer is dropped, so a refusal,
// such as for a TEMP layer, goes unreported.
void ASwcTTShifterScaleControlled::refresh()
{
    PARI::CParameterRef scale = CSwcThreadTensionInputs::getCurrentParameter(myScaleParamId);
    notifyScaleChanged(scale);
}

CSwcTTShifterStrategyDecorativeStitchPattern::CSwcTTShifterStrategyDecorativeStitchPattern(
    const CSwcConfiguration* configuration)
    : ASwcTTShifterScaleControlled(configuration, "CSwcTTShifterStrategyDecorativeStitchPattern",
                                   CSwcThreadTensionInputs::kSewScaleX, 9.0)
{
}

// The table is fetched from the configuration at each lookup; no pointer to it is kept here.
bool CSwcTTShifterStrategyDecorativeStitchPattern::getCorrespondingThreadTensionValue(double aKey, double& aValue)
{
    return CSwcThreadTensionInputs::lookUpOneKey(CSwcThreadTensionInputs::decorativeTable(getConfiguration()), aKey,
                                                 aValue);
}

// Same scale parameter and factor as the decorative shifter, so equal scales give equal keys and
// only the table differs.
CSwcTTShifterStrategyScaleXOnlyPracticalStitchPattern::CSwcTTShifterStrategyScaleXOnlyPracticalStitchPattern(
    const CSwcConfiguration* configuration)
    : ASwcTTShifterScaleControlled(configuration, "CSwcTTShifterStrategyScaleXOnlyPracticalStitchPattern",
                                   CSwcThreadTensionInputs::kSewScaleX, 9.0)
{
}

bool CSwcTTShifterStrategyScaleXOnlyPracticalStitchPattern::getCorrespondingThreadTensionValue(double aKey,
                                                                                               double& aValue)
{
    return CSwcThreadTensionInputs::lookUpOneKey(CSwcThreadTensionInputs::practicalTable(getConfiguration()), aKey,
                                                 aValue);
}

// With factor 6 a scale Y of 0.5 looks up key 3.0.
CSwcTTShifterStrategyScaleYOnlyStepStitchPattern::CSwcTTShifterStrategyScaleYOnlyStepStitchPattern(
    const CSwcConfiguration* configuration)
    : ASwcTTShifterScaleControlled(configuration, "CSwcTTShifterStrategyScaleYOnlyStepStitchPattern",
                                   CSwcThreadTensionInputs::kSewScaleY, 6.0)
{
}

bool CSwcTTShifterStrategyScaleYOnlyStepStitchPattern::getCorrespondingThreadTensionValue(double aKey, double& aValue)
{
    return CSwcThreadTensionInputs::lookUpOneKey(CSwcThreadTensionInputs::stepStitchTable(getConfiguration()), aKey,
                                                 aValue);
}

}  // namespace SWC
