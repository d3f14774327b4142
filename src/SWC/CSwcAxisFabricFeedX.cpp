/*
 * Drives the fabric feed in X through FFX messages. Moves are dropped while no component sends the
 * feed's state, and otherwise pass to the base class, which holds the last commanded value. The
 * actual position and the range are read from the latest state message, with fixed substitutes
 * when there is none to use.
 */
#include "SWC/CSwcAxisFabricFeedX.h"

#include "SWC/CSwcAxisText.h"

#include "FFXI/CMsgFFXWorkFeedStateChanged.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <string>

namespace SWC {

namespace {

constexpr const char* kAvailabilityTextSwcAxisFabricFeedX = " !!! no FabricFeedX available !!!";
// In order: lowest and highest step, the same limits in mm, then the step and mm origin. Here 48
// steps cover 1.08 mm, or 0.0225 mm per step.
constexpr SSwcStepperRange kNoDeviceRange{-48, 48, -1.08F, 1.08F, 0, 0.0F};

}  // namespace

CSwcAxisFabricFeedX::CSwcAxisFabricFeedX(const char* name) : CSwcRangedStepperAxis(name)
{
    setAvailabilityText(kAvailabilityTextSwcAxisFabricFeedX);
}

void CSwcAxisFabricFeedX::doMove(float aValue)
{
    if (!isDeviceAvailable()) {
        return;
    }
    // A lowered feed dog turns every move into 0, before the trace, so the log shows the value
    // really passed on.
    if (isFeedDogLowered()) {
        aValue = 0.0F;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kOut,
                    std::string(myName) + "::doMove( " + axisValueText3(aValue) + " )");
    }
    moveFeed(aValue, getMmPerStep());
}

// Returns true if the actual value is at least one step away from the commanded one. With 0.02 mm
// per step and 0.50 commanded, 0.51 gives false and 0.55 gives true. Without a usable state aValue
// stays at the commanded value.
bool CSwcAxisFabricFeedX::getActualValue(float& aValue)
{
    aValue = myLastCommandedValue;
    const MSGI::CMsgRef latest = FFXI::CMsgFFXWorkFeedStateChanged::getLatest();
    const FFXI::CMsgFFXWorkFeedStateChanged* state = FFXI::CMsgFFXWorkFeedStateChanged::asState(latest);
    if (state != nullptr && !state->getWorkFeedSteps().isNull()) {
        const PARI::CNullableValue<float> mm = state->toMm(state->getWorkFeedSteps().m_value);
        if (mm.isNull()) {
            logPositionNotConverted();
        } else {
            aValue = mm.m_value;
        }
    }
    return !(std::fabs(myLastCommandedValue - aValue) < getMmPerStep());
}

void CSwcAxisFabricFeedX::getCommandedValue(float& aValue)
{
    aValue = isDeviceAvailable() ? myLastCommandedValue : 0.0F;
}

// Returns false, with range untouched, if a sender exists but no state is at hand yet.
bool CSwcAxisFabricFeedX::readRange(SSwcStepperRange& range)
{
    if (!isDeviceAvailable()) {
        range = kNoDeviceRange;
        return true;
    }
    const MSGI::CMsgRef latest = FFXI::CMsgFFXWorkFeedStateChanged::getLatest();
    const FFXI::CMsgFFXWorkFeedStateChanged* state = FFXI::CMsgFFXWorkFeedStateChanged::asState(latest);
    if (state == nullptr) {
        return false;
    }
    range = SSwcStepperRange{state->getWorkFeedMinSteps(),       state->getWorkFeedMaxSteps(),
                             state->getWorkFeedMinMm(),          state->getWorkFeedMaxMm(),
                             state->getWorkFeedMappingStepOrg(), state->getWorkFeedMappingMmOrg()};
    return true;
}

bool CSwcAxisFabricFeedX::isDeviceAvailable()
{
    return FFXI::CMsgFFXWorkFeedStateChanged::getSenderCount() != 0;
}

void CSwcAxisFabricFeedX::sendMaxTraversingRange(float aLowerBound, float aUpperBound, float aMaxStroke)
{
    myRangeSender.sendMsgFFXSetMaxTraversingRangeMm(aLowerBound, aUpperBound, aMaxStroke);
}

// Sends the value as it is; the lowered feed dog is dealt with earlier, in doMove.
void CSwcAxisFabricFeedX::sendFeed(float aMm)
{
    myFeedSender.sendMsgFFXSetWorkFeedMm(aMm);
}

}  // namespace SWC
