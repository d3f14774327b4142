/*
 * Converts a pattern pressure to the machine's scale and requests it as a parameter change,
 * skipping nearly equal values. doMove takes the limits from the machine parameter, or assumed
 * ones while that is missing, maps the value and compares it with the last one sent. That memory
 * and the invalid flag are static: all instances share them, and they outlive an axis until
 * resetLastSentPressure runs.
 */
#include "SWC/CSwcAxisPresserFootPressure.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcAxisText.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"
#include "USPI/IUniversalSewingProcessor.h"

#include <cmath>
#include <string>

namespace SWC {

namespace {

constexpr const char* kAvailabilityTextSwcAxisPresserFootPressure = " !!! no PresserFootPressure available !!!";
constexpr float kPatternScale = 100.0F;
constexpr float kAssumedMin = 0.0F;
constexpr float kAssumedMax = 100.0F;
constexpr float kSendThreshold = 0.01F;
constexpr float kSameValue = 0.0001F;
constexpr const char* kLinePrefix = "CSwcAxisPresserFootPressure::doMove()   param \"PARI::VXK_PRESSER_FOOT_PRESSURE\"";

float limitOf(const PARI::CVariant* bound, float otherwise)
{
    // A missing bound and a non-numeric one are treated alike: both give the fallback.
    return bound != nullptr && bound->isNumeric() ? bound->getFloat() : otherwise;
}

// Maps `value` from [a, b] onto [c, d]; an empty source range leaves it.
void mapValue(float a, float b, float c, float d, float& value)
{
    if (a != b) {
        CSWCHelper::mapLinear(a, b, c, d, value);
    }
}

}  // namespace

// -1 lies below the assumed range, so a first pressure of 0 is still sent: the difference of 1
// exceeds 0.01.
float CSwcAxisPresserFootPressure::ourLastSentPressure = -1.0F;
bool CSwcAxisPresserFootPressure::ourPressureParameterInvalid = false;

CSwcAxisPresserFootPressure::CSwcAxisPresserFootPressure(const char* name) : CSwcLogicalAxis(name)
{
    setAvailabilityText(kAvailabilityTextSwcAxisPresserFootPressure);
}

void CSwcAxisPresserFootPressure::resetLastSentPressure()
{
    ourLastSentPressure = -1.0F;
    ourPressureParameterInvalid = false;
}

void CSwcAxisPresserFootPressure::doMove(float aValue)
{
    USPI::IUniversalSewingProcessor* processor = CSWCHelper::getProcessor();
    if (!isDeviceAvailable() || !areMovesEnabled() || processor == nullptr) {
        return;
    }
    const PARI::CParameterRef patternPressure = processor->getElementOf(-1, -1, -1, Param::SEW_PRESSER_FOOT_PRESSURE);
    // The pattern parameter must hold a value, but that value is not what gets sent: the pressure
    // comes from aValue, and the parameter is used for its limits and link range.
    if (!PARI::isParameterValueSet(patternPressure)) {
        return;
    }
    float value = aValue;
    if (myMappingIsActive) {
        const PARI::CParameterRef machinePressure = PARI::getParameter(Param::VXK_PRESSER_FOOT_PRESSURE);
        if (machinePressure) {
            const float deviceMin = limitOf(machinePressure->getMin(), kAssumedMin);
            const float deviceMax = limitOf(machinePressure->getMax(), kAssumedMax);
            // The new limits go onto a clone, not onto the pattern's own parameter. They are the
            // machine's limits divided by 100.
            const PARI::CParameterRef scaled(patternPressure->clone());
            scaled->setMin(new PARI::CVariant(deviceMin / kPatternScale));
            scaled->setMax(new PARI::CVariant(deviceMax / kPatternScale));
            processor->setControlLinkRange(scaled, nullptr, false, false, false);
            // Set by an earlier call that found no machine parameter. It is cleared even when the
            // trace level suppresses the line, so the recovery is reported at most once.
            if (ourPressureParameterInvalid) {
                if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
                    TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kProcessing,
                                std::string(kLinePrefix) + " is now valid and notified: Min = " +
                                    axisValueText(deviceMin) + " and Max = " + axisValueText(deviceMax));
                }
                ourPressureParameterInvalid = false;
            }
            // With machine limits 20 and 120 the source range is 0.2 to 1.2, so 0.5 becomes 50.
            // Equal limits leave the value unmapped.
            mapValue(deviceMin / kPatternScale, deviceMax / kPatternScale, deviceMin, deviceMax, value);
        } else {
            if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
                TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kMaster,
                            std::string(kLinePrefix) + " is invalid --> assumed: Min = " + axisValueText(kAssumedMin) +
                                " and Max = " + axisValueText(kAssumedMax));
            }
            ourPressureParameterInvalid = true;
            // Here the pattern's own limits, or 0 to 1 without them, are mapped onto 0 to 100.
            // With pattern limits 0 and 2, a value of 0.5 becomes 25.
            const float patternMin = limitOf(patternPressure->getMin(), kAssumedMin / kPatternScale);
            const float patternMax = limitOf(patternPressure->getMax(), kAssumedMax / kPatternScale);
            mapValue(patternMin, patternMax, kAssumedMin, kAssumedMax, value);
        }
    }
    // The comparison uses the unrounded value while the request carries the rounded one, so 50.2
    // after 50.0 requests 50 again. Skipped values are not remembered, so small changes add up
    // until they pass the threshold. A NaN fails the comparison and is not sent.
    if (std::fabs(ourLastSentPressure - value) > kSendThreshold) {
        mySender.sendMsgPARChangeParameter(Param::VXK_PRESSER_FOOT_PRESSURE, roundToLong(value));
        ourLastSentPressure = value;
    }
}

bool CSwcAxisPresserFootPressure::getActualValue(float& aValue)
{
    aValue = myStoredValue;
    const PARI::CParameterRef machinePressure = PARI::getParameter(Param::VXK_PRESSER_FOOT_PRESSURE);
    if (PARI::isParameterValueSet(machinePressure) && machinePressure->getValue()->isScalar()) {
        aValue = machinePressure->getValue()->getFloat();
    }
    return !(std::fabs(aValue - myStoredValue) < kSameValue);
}

bool CSwcAxisPresserFootPressure::isDeviceAvailable()
{
    return PARI::countChangeParameterReceivers(Param::VXK_PRESSER_FOOT_PRESSURE) != 0;
}

}  // namespace SWC
