#include "SWC/CSwcAxisThreadTension.h"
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

#include <algorithm>
#include <cmath>
#include <string>

namespace SWC {

namespace {

constexpr const char* kAvailabilityTextSwcAxisThreadTension = " !!! no ThreadTension available !!!";
constexpr float kSendThreshold = 0.01F;
constexpr float kSameValue = 0.0001F;

// The value of a parameter that has a number; false otherwise.
bool numberOf(const PARI::CParameterRef& parameter, float& value)
{
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isScalar()) {
        return false;
    }
    value = parameter->getValue()->getFloat();
    return true;
}

bool limitOf(const PARI::CParameterRef& parameter, bool upper, float& value)
{
    if (!parameter) {
        return false;
    }
    const PARI::CVariant* bound = upper ? parameter->getMax() : parameter->getMin();
    if (bound == nullptr || !bound->isNumeric()) {
        return false;
    }
    value = bound->getFloat();
    return true;
}

}  // namespace

CSwcAxisThreadTension::CSwcAxisThreadTension(const char* name) : CSwcLogicalAxis(name)
{
    setAvailabilityText(kAvailabilityTextSwcAxisThreadTension);
}

bool CSwcAxisThreadTension::getVxkThreadTension(float& aValue)
{
    USPI::IUniversalSewingProcessor* processor = CSWCHelper::getProcessor();
    if (processor == nullptr) {
        return false;
    }
    const PARI::CParameterRef tension = processor->getElementOf(-1, -1, -1, Param::SEW_THREAD_TENSION);
    const PARI::CParameterRef combinationOffset =
        processor->getElementOf(-1, -1, -1, Param::SEW_COMBINATION_THREAD_TENSION_OFFSET);
    const PARI::CParameterRef globalOffset = PARI::getParameter(Param::SEW_THREAD_TENSION_OFFSET);
    float tensionValue = 0.0F;
    if (!numberOf(tension, tensionValue)) {
        return false;
    }
    myThreadTension = (myThreadTensionValue + myThreadTensionShiftOffset) * myThreadTensionEmphasisFactor;
    float globalOffsetValue = 0.0F;
    numberOf(globalOffset, globalOffsetValue);
    float value = globalOffsetValue + myThreadTension;
    float combinationOffsetValue = 0.0F;
    if (numberOf(combinationOffset, combinationOffsetValue)) {
        value += combinationOffsetValue;
    }
    const PARI::CParameterRef machineTension = PARI::getParameter(Param::VXK_THREAD_TENSION);
    float min14 = 0.0F;
    float max14 = 0.0F;
    float min15 = 0.0F;
    float max15 = 0.0F;
    float min300 = 0.0F;
    float max300 = 0.0F;
    if (myMappingIsActive && machineTension && limitOf(tension, false, min14) && limitOf(tension, true, max14) &&
        limitOf(globalOffset, false, min15) && limitOf(globalOffset, true, max15) &&
        limitOf(machineTension, false, min300) && limitOf(machineTension, true, max300) &&
        min14 + min15 != max14 + max15) {
        CSWCHelper::mapLinear(min14 + min15, max14 + max15, min300, max300, value);
    }
    aValue = value;
    return true;
}

void CSwcAxisThreadTension::doMove()
{
    if (!isDeviceAvailable() || !areMovesEnabled()) {
        return;
    }
    float value = 0.0F;
    if (!getVxkThreadTension(value)) {
        return;
    }
    value = std::clamp(value, 0.0F, 1.0F);
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kOut,
                    "VXK_THREAD_TENSION   CSwcAxisThreadTension::doMove( " + axisValueText(value) + ")");
    }
    sendThreadTension(value);
}

void CSwcAxisThreadTension::doMove(float aValue)
{
    sendThreadTension(aValue);
}

void CSwcAxisThreadTension::sendThreadTension(float aValue)
{
    if (std::fabs(aValue - myLastSentThreadTension) < kSendThreshold) {
        return;
    }
    mySender.sendMsgPARChangeParameter(Param::VXK_THREAD_TENSION, aValue);
    myLastSentThreadTension = aValue;
}

bool CSwcAxisThreadTension::getActualValue(float& aValue)
{
    aValue = myStoredValue;
    const PARI::CParameterRef machineTension = PARI::getParameter(Param::VXK_THREAD_TENSION);
    float value = 0.0F;
    if (numberOf(machineTension, value)) {
        aValue = value;
    }
    return !(std::fabs(aValue - myStoredValue) < kSameValue);
}

bool CSwcAxisThreadTension::isDeviceAvailable()
{
    return PARI::countChangeParameterReceivers(Param::VXK_THREAD_TENSION) != 0;
}

void CSwcAxisThreadTension::reset()
{
    setEmphasis(1.0F);
    setOffset(0.0F);
}

}  // namespace SWC
