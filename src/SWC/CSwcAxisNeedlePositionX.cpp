/*
 * Sends needle positions in millimetres to the needle-swing stepper and answers where the needle
 * stands. A move passes the device and enable checks, brings a pending range to the device, then
 * limits the target and remembers it as commanded. The position query starts from that commanded
 * value and replaces it with the reported step position, converted to millimetres, when the latest
 * state message holds one. The range limits are read from the same kind of message.
 */
#include "SWC/CSwcAxisNeedlePositionX.h"

#include "SWC/CSwcAxisText.h"

#include "NPXI/CMsgNPXStateChanged.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <string>

namespace SWC {

namespace {

constexpr const char* kAvailabilityTextSwcAxisNeedlePositionX = " !!! no NeedlePositionX available !!!";
// Used while no receiver listens: -25 to 25 steps cover -4.5 to 4.5 mm, with step 0 at 0 mm. That
// is 9 mm over 50 steps, or 0.18 mm a step.
constexpr SSwcStepperRange kNoDeviceRange{-25, 25, -4.5F, 4.5F, 0, 0.0F};
// Moves of the sewing motion wait for the needle's shaft window.
constexpr std::int32_t kBehaviorInWindow = 0;

}  // namespace

CSwcAxisNeedlePositionX::CSwcAxisNeedlePositionX(const char* name) : CSwcRangedStepperAxis(name)
{
    setAvailabilityText(kAvailabilityTextSwcAxisNeedlePositionX);
}

void CSwcAxisNeedlePositionX::doMove(float aPreviousValue, float aCurrentValue, float aNextValue)
{
    if (!isDeviceAvailable()) {
        return;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kOut,
                    std::string(myName) + "::doMove( " + axisValueText3(aPreviousValue) + ", " +
                        axisValueText3(aCurrentValue) + ", " + axisValueText3(aNextValue) + " )");
    }
    if (!areMovesEnabled()) {
        return;
    }
    // A pending range goes out ahead of the move, so the device gets the limits before a target
    // that was limited by them.
    if (myRangeHasToBeSent) {
        doSendMaxTraversingRange();
    }
    // Limits the value in place, so the sent and the remembered position are the same; the trace
    // line above still shows the value as requested.
    limitToRange(aCurrentValue, *this);
    myMoveSender.sendMsgNPXMoveToPositionMm(aCurrentValue, aPreviousValue, aNextValue, kBehaviorInWindow);
    myLastCommandedValue = aCurrentValue;
}

void CSwcAxisNeedlePositionX::doMove(float aValue)
{
    doMove(aValue, aValue, aValue);
}

bool CSwcAxisNeedlePositionX::getActualValue(float& aValue)
{
    if (!isDeviceAvailable()) {
        aValue = 0.0F;
        return false;
    }
    getCommandedValue(aValue);
    const float commanded = aValue;
    const MSGI::CMsgRef latest = NPXI::CMsgNPXStateChanged::getLatest();
    const NPXI::CMsgNPXStateChanged* state = NPXI::CMsgNPXStateChanged::asState(latest);
    if (state != nullptr && !state->getPositionSteps().isNull()) {
        const PARI::CNullableValue<float> mm = state->toMm(state->getPositionSteps().m_value);
        if (mm.isNull()) {
            logPositionNotConverted();
        } else {
            aValue = mm.m_value;
        }
    }
    // True when the reported position is at least one step away from the commanded one. At 0.18 mm
    // a step, 2.0 commanded and 1.9 reported gives false. The negated comparison also makes a NaN
    // position count as different.
    return !(std::fabs(commanded - aValue) < getMmPerStep());
}

void CSwcAxisNeedlePositionX::getCommandedValue(float& aValue)
{
    aValue = isDeviceAvailable() ? myLastCommandedValue : 0.0F;
}

void CSwcAxisNeedlePositionX::getStoredValue(float& aValue)
{
    aValue = myStoredValue;
}

void CSwcAxisNeedlePositionX::setStoredValue(const float& aValue)
{
    myStoredValue = aValue;
}

bool CSwcAxisNeedlePositionX::readRange(SSwcStepperRange& range)
{
    if (!isDeviceAvailable()) {
        range = kNoDeviceRange;
        return true;
    }
    const MSGI::CMsgRef latest = NPXI::CMsgNPXStateChanged::getLatest();
    const NPXI::CMsgNPXStateChanged* state = NPXI::CMsgNPXStateChanged::asState(latest);
    // Without a state message there is no range to read: range stays untouched and false tells the
    // caller so.
    if (state == nullptr) {
        return false;
    }
    range = SSwcStepperRange{state->getMinSteps(), state->getMaxSteps(),       state->getMinMm(),
                             state->getMaxMm(),    state->getMappingStepOrg(), state->getMappingMmOrg()};
    return true;
}

bool CSwcAxisNeedlePositionX::isDeviceAvailable()
{
    return NPXI::CMsgNPXMoveToPositionMm::getReceiverCount() != 0;
}

void CSwcAxisNeedlePositionX::sendMaxTraversingRange(float aLowerBound, float aUpperBound, float aMaxStroke)
{
    myRangeSender.sendMsgNPXSetMaxTraversingRangeMm(aLowerBound, aUpperBound, aMaxStroke);
}

}  // namespace SWC
