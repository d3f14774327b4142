/*
 * Drives the fabric feed in Y through FFY messages, along the same path as the X axis. It differs
 * in three points: the feed counts as present once someone receives its set command, each move is
 * also handed to CSWCHelper, and the actual position comes in mm from the state message instead of
 * being converted from steps.
 */
#include "SWC/CSwcAxisFabricFeedY.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcAxisText.h"

#include "FFYI/CMsgFFYWorkFeedStateChanged.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <string>

namespace SWC {

namespace {

constexpr const char* kAvailabilityTextSwcAxisFabricFeedY = " !!! no FabricFeedY available !!!";
// Same field order as for X; 100 steps cover 4.5 mm, or 0.045 mm per step.
constexpr SSwcStepperRange kNoDeviceRange{-100, 100, -4.5F, 4.5F, 0, 0.0F};

}  // namespace

CSwcAxisFabricFeedY::CSwcAxisFabricFeedY(const char* name) : CSwcRangedStepperAxis(name)
{
    setAvailabilityText(kAvailabilityTextSwcAxisFabricFeedY);
}

void CSwcAxisFabricFeedY::doMove(float aValue)
{
    if (!isDeviceAvailable()) {
        return;
    }
    if (isFeedDogLowered()) {
        aValue = 0.0F;
    }
    // Comes after the feed dog test, so the helper gets the same value as moveFeed, and nothing at
    // all without a device.
    CSWCHelper::setFabricFeedY(aValue);
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kOut,
                    std::string(myName) + "::doMove( " + axisValueText3(aValue) + " )");
    }
    moveFeed(aValue, getMmPerStep());
}

bool CSwcAxisFabricFeedY::getActualValue(float& aValue)
{
    aValue = myLastCommandedValue;
    const MSGI::CMsgRef latest = FFYI::CMsgFFYWorkFeedStateChanged::getLatest();
    const FFYI::CMsgFFYWorkFeedStateChanged* state = FFYI::CMsgFFYWorkFeedStateChanged::asState(latest);
    if (state != nullptr && !state->getWorkFeedSteps().isNull()) {
        // The steps only tell whether a position is known; the value itself is taken in mm and
        // narrowed from double to float.
        const PARI::CNullableValue<double>& mm = state->getWorkFeedMm();
        if (mm.isNull()) {
            logPositionNotConverted();
        } else {
            aValue = static_cast<float>(mm.m_value);
        }
    }
    // True from a difference of one step upwards: with 0.045 mm per step, 2.00 commanded and 2.03
    // reported give false, 2.10 gives true.
    return !(std::fabs(myLastCommandedValue - aValue) < getMmPerStep());
}

// Reports 0 without a device, even if an earlier move left another value in myLastCommandedValue.
void CSwcAxisFabricFeedY::getCommandedValue(float& aValue)
{
    aValue = isDeviceAvailable() ? myLastCommandedValue : 0.0F;
}

bool CSwcAxisFabricFeedY::readRange(SSwcStepperRange& range)
{
    if (!isDeviceAvailable()) {
        range = kNoDeviceRange;
        return true;
    }
    const MSGI::CMsgRef latest = FFYI::CMsgFFYWorkFeedStateChanged::getLatest();
    const FFYI::CMsgFFYWorkFeedStateChanged* state = FFYI::CMsgFFYWorkFeedStateChanged::asState(latest);
    // Can happen with a device present, since a receiver of the command may not have published a
    // state yet.
    if (state == nullptr) {
        return false;
    }
    range = SSwcStepperRange{state->getWorkFeedMinSteps(),       state->getWorkFeedMaxSteps(),
                             state->getWorkFeedMinMm(),          state->getWorkFeedMaxMm(),
                             state->getWorkFeedMappingStepOrg(), state->getWorkFeedMappingMmOrg()};
    return true;
}

bool CSwcAxisFabricFeedY::isDeviceAvailable()
{
    return FFYI::CMsgFFYSetWorkFeedMm::getReceiverCount() != 0;
}

void CSwcAxisFabricFeedY::sendMaxTraversingRange(float aLowerBound, float aUpperBound, float aMaxStroke)
{
    myRangeSender.sendMsgFFYSetMaxTraversingRangeMm(aLowerBound, aUpperBound, aMaxStroke);
}

void CSwcAxisFabricFeedY::sendFeed(float aMm)
{
    myFeedSender.sendMsgFFYSetWorkFeedMm(aMm);
}

}  // namespace SWC
