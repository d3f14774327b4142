/*
 * Gives a logical axis its default behaviour and keeps its traversing range and step size. Many
 * operations are empty here or answer a fixed value; others trace an error and fail a check,
 * because a derived axis has to supply them before they may be called. The range and step
 * calculations rest on the minimum and maximum getters, which leave their arguments untouched
 * here. A new range is rounded, limited to the device, compared with the stored one, stored and
 * then handed to doSendMaxTraversingRange.
 */
#include "SWC/CSwcLogicalAxis.h"

#include "SWC/CSwcAxisText.h"

#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <string>

namespace SWC {

namespace {

constexpr const char* kDefaultAvailabilityText = "no axis mounted ---> default axis used instead";
constexpr const char* kClassNameSwcLogicalAxis = "CSwcLogicalAxis";
// Two values of the traversing range are the same within this.
constexpr float kSameRange = 0.001F;
constexpr double kRangeGrid = 0.01;
constexpr double kMmPerStepGrid = 0.00001;
// A step size below this counts as not computed yet.
constexpr float kSmallestMmPerStep = 0.00001F;

}  // namespace

// Static, so both switches hold for all axes at once.
bool CSwcLogicalAxis::ourMovesAreEnabled = true;
bool CSwcLogicalAxis::ourAxesSharedMode = false;

CSwcLogicalAxis::CSwcLogicalAxis(const char* name) : myAvailabilityText(kDefaultAvailabilityText), myName(name)
{
}

CSwcLogicalAxis::~CSwcLogicalAxis() = default;

// Each caller passes its own id, so a failed check points to the operation that was called on the
// base.
void CSwcLogicalAxis::logBaseDoesNothing(const char* operation, std::int32_t assertionId)
{
    TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                std::string(kClassNameSwcLogicalAxis) + "::" + operation + "()  base class does nothing");
    VXK_CHECK(false, kClassNameSwcLogicalAxis, assertionId);
}

void CSwcLogicalAxis::logBaseDoesNothing(const char* operation, float aValue, std::int32_t assertionId)
{
    TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                std::string(kClassNameSwcLogicalAxis) + "::" + operation + "( " + axisValueText(aValue) +
                    " )  base class does nothing");
    VXK_CHECK(false, kClassNameSwcLogicalAxis, assertionId);
}

// Needed beside the float version: without it a bool would convert to float and be traced as a
// number.
void CSwcLogicalAxis::logBaseDoesNothing(const char* operation, bool aValue, std::int32_t assertionId)
{
    TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                std::string(kClassNameSwcLogicalAxis) + "::" + operation + "( " + (aValue ? "true" : "false") +
                    " )  base class does nothing");
    VXK_CHECK(false, kClassNameSwcLogicalAxis, assertionId);
}

// This and the next three declutch operations do nothing and answer false without a trace, so they
// may be called on an axis that has no such function.
bool CSwcLogicalAxis::disableDeclutchPrimary()
{
    return false;
}

bool CSwcLogicalAxis::disableDeclutchSecondary()
{
    return false;
}

bool CSwcLogicalAxis::enableDeclutchPrimary(bool /*aValue*/)
{
    return false;
}

bool CSwcLogicalAxis::enableDeclutchSecondary(bool /*aValue*/)
{
    return false;
}

// The move operations are silently empty, so a derived axis needs to supply only the forms it
// uses.
void CSwcLogicalAxis::doMove(float /*aPreviousValue*/, float /*aCurrentValue*/, float /*aNextValue*/)
{
}

void CSwcLogicalAxis::doMove(bool /*aValue*/)
{
}

void CSwcLogicalAxis::doMove(float /*aValue*/)
{
}

void CSwcLogicalAxis::doMove()
{
}

// Called as the last step of setMaxTraversingRange. The base sends nothing and leaves
// myRangeHasToBeSent set.
void CSwcLogicalAxis::doSendMaxTraversingRange()
{
}

void CSwcLogicalAxis::doSkipStitch(bool /*aPrevious*/, bool /*aCurrent*/, bool /*aNext*/)
{
}

bool CSwcLogicalAxis::evaluateNeedleBarClutchState(bool& /*aState*/)
{
    return false;
}

// On false the argument is untouched, so a caller must look at the answer before using the value.
bool CSwcLogicalAxis::getActualValue(float& /*aValue*/)
{
    return false;
}

// Fails the check without tracing an error first, unlike the version with an argument; 0 is
// returned only to have a result.
float CSwcLogicalAxis::getEmphasis()
{
    VXK_CHECK(false, kClassNameSwcLogicalAxis, 13);
    return 0.0F;
}

void CSwcLogicalAxis::getEmphasis(float& /*aFactor*/)
{
    logBaseDoesNothing("getEmphasis", 14);
}

void CSwcLogicalAxis::getNeedleBarClutchState(bool& /*aState*/)
{
}

void CSwcLogicalAxis::getCommandedValue(float& /*aValue*/)
{
}

void CSwcLogicalAxis::getStoredValue(float& /*aValue*/)
{
}

void CSwcLogicalAxis::getMinSteps(std::int32_t& /*aSteps*/)
{
}

// Leaves the argument as it is, like the other limit getters. The callers here start from 0, so an
// axis that supplies neither limit has the range 0 to 0, and every requested bound that exceeds it
// is cut to 0.
void CSwcLogicalAxis::getMinValue(float& /*aMm*/)
{
}

void CSwcLogicalAxis::getMaxSteps(std::int32_t& /*aSteps*/)
{
}

void CSwcLogicalAxis::getMaxValue(float& /*aMm*/)
{
}

// Answers the stored range after limiting, which can be narrower than the one last requested.
void CSwcLogicalAxis::getMaxTraversingRange(float& aLowerBound, float& aUpperBound)
{
    aLowerBound = myMaxTraversingRangeMmLowerBound;
    aUpperBound = myMaxTraversingRangeMmUpperBound;
}

void CSwcLogicalAxis::getInnerMinSteps(std::int32_t& /*aSteps*/)
{
}

void CSwcLogicalAxis::getInnerMinValue(float& /*aMm*/)
{
}

void CSwcLogicalAxis::getInnerMaxSteps(std::int32_t& /*aSteps*/)
{
}

void CSwcLogicalAxis::getInnerMaxValue(float& /*aMm*/)
{
}

bool CSwcLogicalAxis::getMyIsNeedleBarClutchInvolved()
{
    logBaseDoesNothing("getMyIsNeedleBarClutchInvolved", 27);
    return false;
}

// Silent, unlike the getters that follow: it answers -1 and fails no check.
float CSwcLogicalAxis::getMyThreadTension()
{
    return -1.0F;
}

bool CSwcLogicalAxis::getMyNeedleBarClutchHasToBeEnabled()
{
    logBaseDoesNothing("getMyNeedleBarClutchHasToBeEnabled", 29);
    return false;
}

bool CSwcLogicalAxis::getMyNeedleBarClutchHasToBeEngaged()
{
    logBaseDoesNothing("getMyNeedleBarClutchHasToBeEngaged", 30);
    return false;
}

float CSwcLogicalAxis::getMyParamPtrThreadTension()
{
    logBaseDoesNothing("getMyParamPtrThreadTension", 31);
    return 0.0F;
}

float CSwcLogicalAxis::getOffset()
{
    VXK_CHECK(false, kClassNameSwcLogicalAxis, 32);
    return 0.0F;
}

bool CSwcLogicalAxis::reservedQuery()
{
    return false;
}

bool CSwcLogicalAxis::isDeviceAvailable()
{
    return false;
}

// The stored range and the computed step size survive a reset of the base.
void CSwcLogicalAxis::reset()
{
}

void CSwcLogicalAxis::setEmphasis(float aFactor)
{
    logBaseDoesNothing("setEmphasis", aFactor, 36);
}

void CSwcLogicalAxis::setStoredValue(const float& /*aValue*/)
{
}

// All values are in millimetres. For a device from -4.5 to 4.5, a request of -6 to 3 with a stroke
// of 12 is stored as -4.5 to 3 with a stroke of 9.
void CSwcLogicalAxis::setMaxTraversingRange(float aValueLowerBound, float aValueUpperBound, float aMaxStroke,
                                            bool aForce)
{
    float lowerBound = roundToGrid(aValueLowerBound, kRangeGrid);
    float upperBound = roundToGrid(aValueUpperBound, kRangeGrid);
    float maxStroke = roundToGrid(aMaxStroke, kRangeGrid);
    float deviceMin = 0.0F;
    float deviceMax = 0.0F;
    getMinValue(deviceMin);
    getMaxValue(deviceMax);
    // The device limits are put on the same grid as the request, so the comparisons below are
    // between like values.
    deviceMin = roundToGrid(deviceMin, kRangeGrid);
    deviceMax = roundToGrid(deviceMax, kRangeGrid);
    if (lowerBound < deviceMin) {
        lowerBound = deviceMin;
    }
    if (upperBound > deviceMax) {
        upperBound = deviceMax;
    }
    // The stroke is a distance, so its limit is the width of the device range and not one of its
    // ends.
    if (maxStroke > deviceMax - deviceMin) {
        maxStroke = deviceMax - deviceMin;
    }
    // Compared once limited: a request beyond the device stores the device's
    // range, and the same request again is the same range.
    if (myNotifyDifferentRangeOnly && !aForce && std::fabs(maxStroke - myMaxStroke) < kSameRange &&
        std::fabs(lowerBound - myMaxTraversingRangeMmLowerBound) < kSameRange &&
        std::fabs(upperBound - myMaxTraversingRangeMmUpperBound) < kSameRange) {
        // Nothing is stored or sent for an unchanged range. The tolerance is a tenth of the grid,
        // so a change by one grid step still gets through, as does any request with aForce.
        return;
    }
    setMyMaxStroke(maxStroke);
    setMyMaxTraversingRangeMmLowerBound(lowerBound);
    setMyMaxTraversingRangeMmUpperBound(upperBound);
    // Set before the call, so that a derived axis finds the flag set when it sends.
    myRangeHasToBeSent = true;
    doSendMaxTraversingRange();
}

void CSwcLogicalAxis::setMyIsNeedleBarClutchInvolved(bool aValue)
{
    logBaseDoesNothing("setMyIsNeedleBarClutchInvolved", aValue, 39);
}

void CSwcLogicalAxis::reservedOperation(std::int32_t /*aValue*/)
{
}

void CSwcLogicalAxis::setMyNeedleBarClutchHasToBeEnabled(bool aValue)
{
    logBaseDoesNothing("setMyNeedleBarClutchHasToBeEnabled", aValue, 41);
}

void CSwcLogicalAxis::setMyNeedleBarClutchHasToBeEngaged(bool aValue)
{
    logBaseDoesNothing("setMyNeedleBarClutchHasToBeEngaged", aValue, 42);
}

void CSwcLogicalAxis::setMyThreadTension(float aValue)
{
    logBaseDoesNothing("setMyThreadTension", aValue, 43);
}

void CSwcLogicalAxis::setMyThreadTensionValue(float aValue)
{
    logBaseDoesNothing("setMyThreadTensionValue", aValue, 44);
}

void CSwcLogicalAxis::setOffset(float aValue)
{
    logBaseDoesNothing("setOffset", aValue, 45);
}

// Computed on first use and then kept: later changes of the device limits have no effect until
// computeMmPerStep is called. While the axis reports no steps, each call tries again.
float CSwcLogicalAxis::getMmPerStep()
{
    if (myMmPerStep < kSmallestMmPerStep) {
        computeMmPerStep();
    }
    return myMmPerStep;
}

void CSwcLogicalAxis::computeMmPerStep()
{
    float minValue = 0.0F;
    float maxValue = 0.0F;
    std::int32_t minSteps = 0;
    std::int32_t maxSteps = 0;
    getMinValue(minValue);
    getMaxValue(maxValue);
    getMinSteps(minSteps);
    getMaxSteps(maxSteps);
    // Widened to double before subtracting, so extreme step counts cannot overflow. From -1000 to
    // 1000 steps over -5 to 5 mm this gives 10 / 2000 = 0.005 mm per step.
    const double steps = std::fabs(static_cast<double>(maxSteps) - minSteps);
    // Equal step limits would divide by zero; the previous step size stays instead.
    if (steps > 0.0) {
        myMmPerStep =
            roundToGrid(static_cast<float>((static_cast<double>(maxValue) - minValue) / steps), kMmPerStepGrid);
    }
}

void CSwcLogicalAxis::setMyMaxStroke(float aValue)
{
    float minValue = 0.0F;
    float maxValue = 0.0F;
    getMinValue(minValue);
    getMaxValue(maxValue);
    storeRangeValue(myMaxStroke, aValue, maxValue - minValue, true, "setMyMaxStroke");
}

void CSwcLogicalAxis::setMyMaxTraversingRangeMmLowerBound(float aValue)
{
    float minValue = 0.0F;
    getMinValue(minValue);
    // False marks the limit as a lower one: only values below the device minimum are replaced, and
    // one that is too high passes here.
    storeRangeValue(myMaxTraversingRangeMmLowerBound, aValue, minValue, false, "setMyMaxTraversingRangeMmLowerBound");
}

void CSwcLogicalAxis::setMyMaxTraversingRangeMmUpperBound(float aValue)
{
    float maxValue = 0.0F;
    getMaxValue(maxValue);
    storeRangeValue(myMaxTraversingRangeMmUpperBound, aValue, maxValue, true, "setMyMaxTraversingRangeMmUpperBound");
}

// Shared by the three range setters. The value is rounded but the limit is not, so a limited
// member holds the device's exact limit, which may lie off the grid.
void CSwcLogicalAxis::storeRangeValue(float& member, float aValue, float limit, bool limitIsUpper, const char* setter)
{
    const float value = roundToGrid(aValue, kRangeGrid);
    const bool outside = limitIsUpper ? value > limit : value < limit;
    if (!outside) {
        member = value;
        return;
    }
    // Asked first, so the message and the combination text are not built when nobody traces them.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kMaster,
                    std::string(myName) + "::" + setter + "( aValue = " + axisValueText(value) +
                        " )  is out of range!!! It will be Limited to " + axisValueText(limit) +
                        " CombinationInfo: " + combinationInfoText());
    }
    member = limit;
}

// The limits come from anAxis, which need not be the axis whose value is passed. With limits of
// -4.5 and 4.5, a value of 6 becomes 4.5, while values inside or on a limit stay unchanged.
void CSwcLogicalAxis::limitToRange(float& aValue, CSwcLogicalAxis& anAxis)
{
    float minValue = 0.0F;
    float maxValue = 0.0F;
    anAxis.getMinValue(minValue);
    anAxis.getMaxValue(maxValue);
    if (aValue < minValue) {
        aValue = minValue;
    } else if (aValue > maxValue) {
        aValue = maxValue;
    }
}

}  // namespace SWC
