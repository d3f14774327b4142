/*
 * Stands in for the needle's Y axis: moves have no effect, and the position query reports the
 * stored value, which keeps its initial 0.
 */
#include "SWC/CSwcAxisNeedlePositionY.h"

namespace SWC {

namespace {

constexpr const char* kAvailabilityTextSwcAxisNeedlePositionY = " !!! no NeedlePositionY available !!!";

}  // namespace

CSwcAxisNeedlePositionY::CSwcAxisNeedlePositionY(const char* name) : CSwcLogicalAxis(name)
{
    setAvailabilityText(kAvailabilityTextSwcAxisNeedlePositionY);
}

void CSwcAxisNeedlePositionY::doMove(float /*aValue*/)
{
    if (!isDeviceAvailable()) {
        return;
    }
}

bool CSwcAxisNeedlePositionY::getActualValue(float& aValue)
{
    aValue = myStoredValue;
    return true;
}

}  // namespace SWC
