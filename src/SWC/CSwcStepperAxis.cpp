/*
 * Moves a stepper axis to a millimetre value and answers questions about its range. A feed move
 * checks the device position, the move permission and the tolerance, then sends the traversing
 * range if one is waiting, and the limited value last. The ranged axis builds its getters on one
 * range reading supplied by the derived class. The last commanded value links one move to the
 * next.
 */
#include "SWC/CSwcStepperAxis.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <string>

namespace SWC {

// A range of -300 to -100 gives -100, 100 to 300 gives 100, and -200 to 300 gives the mapping
// origin. An end at exactly zero belongs to neither side and also leads to the origin.
std::int32_t SSwcStepperRange::innerSteps() const
{
    if (minSteps < 0 && maxSteps < 0) {
        return maxSteps;
    }
    if (minSteps > 0 && maxSteps > 0) {
        return minSteps;
    }
    return mappingStepOrg;
}

float SSwcStepperRange::innerMm() const
{
    if (minMm < 0.0F && maxMm < 0.0F) {
        return maxMm;
    }
    if (minMm > 0.0F && maxMm > 0.0F) {
        return minMm;
    }
    return mappingMmOrg;
}

CSwcStepperAxis::CSwcStepperAxis(const char* name) : CSwcLogicalAxis(name)
{
}

void CSwcStepperAxis::doSendMaxTraversingRange()
{
    sendMaxTraversingRange(myMaxTraversingRangeMmLowerBound, myMaxTraversingRangeMmUpperBound, myMaxStroke);
    myRangeHasToBeSent = false;
}

void CSwcStepperAxis::moveFeed(float aValue, float tolerance)
{
    // Starts as the last command, so there is a value to compare with even if the device query
    // leaves it alone.
    float last = myLastCommandedValue;
    const bool deviates = getActualValue(last);
    if (!areMovesEnabled()) {
        return;
    }
    // A true `deviates` sends the value however close it is. Otherwise, with 2.00 as last value
    // and a tolerance of 0.05, a request for 2.03 is dropped and one for 2.10 goes out.
    if (!deviates && std::fabs(last - aValue) < tolerance) {
        return;
    }
    // The range goes out ahead of the move that relies on it; sending clears the flag, so later
    // moves don't repeat it.
    if (myRangeHasToBeSent) {
        doSendMaxTraversingRange();
    }
    limitToRange(aValue, *this);
    sendFeed(aValue);
    // Stores the value after limiting, which is what was sent and not what was asked for.
    myLastCommandedValue = aValue;
}

bool CSwcStepperAxis::isFeedDogLowered()
{
    const PARI::CParameterRef feedDog = PARI::getParameter(Param::VXK_FEED_DOG_IS_UP);
    // A parameter without a value, like a non-scalar one below, counts as not lowered.
    if (!PARI::isParameterValueSet(feedDog)) {
        return false;
    }
    const PARI::CVariant* value = feedDog->getValue();
    return value->isScalar() && !value->getBool();
}

void CSwcStepperAxis::logPositionNotConverted() const
{
    TCSI::trace(
        TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
        std::string(myName) + "::getActualValue()  the device's position converts to no mm; the last value is kept");
}

void CSwcRangedStepperAxis::getMinSteps(std::int32_t& aSteps)
{
    answer(aSteps, [](const SSwcStepperRange& range) { return range.minSteps; });
}

void CSwcRangedStepperAxis::getMinValue(float& aMm)
{
    answer(aMm, [](const SSwcStepperRange& range) { return range.minMm; });
}

void CSwcRangedStepperAxis::getMaxSteps(std::int32_t& aSteps)
{
    answer(aSteps, [](const SSwcStepperRange& range) { return range.maxSteps; });
}

void CSwcRangedStepperAxis::getMaxValue(float& aMm)
{
    answer(aMm, [](const SSwcStepperRange& range) { return range.maxMm; });
}

void CSwcRangedStepperAxis::getInnerMinSteps(std::int32_t& aSteps)
{
    answer(aSteps, [](const SSwcStepperRange& range) { return range.innerSteps(); });
}

void CSwcRangedStepperAxis::getInnerMinValue(float& aMm)
{
    answer(aMm, [](const SSwcStepperRange& range) { return range.innerMm(); });
}

void CSwcRangedStepperAxis::getInnerMaxSteps(std::int32_t& aSteps)
{
    // The inner range is a single point, so the maximum is the minimum; an override of the inner
    // minimum changes both answers.
    getInnerMinSteps(aSteps);
}

void CSwcRangedStepperAxis::getInnerMaxValue(float& aMm)
{
    getInnerMinValue(aMm);
}

}  // namespace SWC
