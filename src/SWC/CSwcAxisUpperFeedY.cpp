#include "SWC/CSwcAxisUpperFeedY.h"

#include "UFYI/CMsgUFYWorkFeedStateChanged.h"

#include <cmath>

namespace SWC {

namespace {

constexpr const char* kAvailabilityTextSwcAxisUpperFeedY = " !!! no UpperFeedY available !!!";
constexpr float kNoDeviceMinMm = -5.0F;
constexpr float kNoDeviceMaxMm = 5.0F;
// An upper feed within this of the last one is not sent again.
constexpr float kMoveTolerance = 0.001F;
// The device stands at the last feed within this.
constexpr float kActualTolerance = 0.0001F;

}  // namespace

CSwcAxisUpperFeedY::CSwcAxisUpperFeedY(const char* name) : CSwcStepperAxis(name)
{
    setAvailabilityText(kAvailabilityTextSwcAxisUpperFeedY);
}

void CSwcAxisUpperFeedY::doMove(float aValue)
{
    if (!isDeviceAvailable()) {
        return;
    }
    moveFeed(aValue, kMoveTolerance);
}

bool CSwcAxisUpperFeedY::getActualValue(float& aValue)
{
    aValue = myLastCommandedValue;
    const MSGI::CMsgRef latest = UFYI::CMsgUFYWorkFeedStateChanged::getLatest();
    const UFYI::CMsgUFYWorkFeedStateChanged* state = UFYI::CMsgUFYWorkFeedStateChanged::asState(latest);
    if (state != nullptr && !state->getWorkFeedSteps().isNull()) {
        const PARI::CNullableValue<double>& mm = state->getWorkFeedMm();
        if (mm.isNull()) {
            logPositionNotConverted();
        } else {
            aValue = static_cast<float>(mm.m_value);
        }
    }
    return !(std::fabs(myLastCommandedValue - aValue) < kActualTolerance);
}

void CSwcAxisUpperFeedY::getMinValue(float& aMm)
{
    if (!isDeviceAvailable()) {
        aMm = kNoDeviceMinMm;
        return;
    }
    const MSGI::CMsgRef latest = UFYI::CMsgUFYWorkFeedStateChanged::getLatest();
    const UFYI::CMsgUFYWorkFeedStateChanged* state = UFYI::CMsgUFYWorkFeedStateChanged::asState(latest);
    if (state != nullptr) {
        const float minMm = state->getWorkFeedMinMm();
        aMm = minMm > 0.0F ? -minMm : minMm;
    }
}

void CSwcAxisUpperFeedY::getMaxValue(float& aMm)
{
    if (!isDeviceAvailable()) {
        aMm = kNoDeviceMaxMm;
        return;
    }
    const MSGI::CMsgRef latest = UFYI::CMsgUFYWorkFeedStateChanged::getLatest();
    const UFYI::CMsgUFYWorkFeedStateChanged* state = UFYI::CMsgUFYWorkFeedStateChanged::asState(latest);
    if (state != nullptr) {
        aMm = state->getWorkFeedMaxMm();
    }
}

bool CSwcAxisUpperFeedY::isDeviceAvailable()
{
    return UFYI::CMsgUFYSetWorkFeedMm::getReceiverCount() != 0;
}

void CSwcAxisUpperFeedY::sendMaxTraversingRange(float aLowerBound, float aUpperBound, float aMaxStroke)
{
    myRangeSender.sendMsgUFYSetMaxTraversingRangeMm(aLowerBound, aUpperBound, aMaxStroke);
}

void CSwcAxisUpperFeedY::sendFeed(float aMm)
{
    myFeedSender.sendMsgUFYSetWorkFeedMm(aMm);
}

}  // namespace SWC
