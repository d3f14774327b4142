/*
 * Gives the thread-tension strategies neutral default behaviour around a configuration pointer
 * that must not be null. The notifications and the refresh do nothing, and the operations with a
 * bool result answer false and leave their arguments as they were.
 */
#include "SWC/ISwcThreadTensionStrategy.h"

#include "TCSI/Assert.h"

namespace SWC {

ISwcThreadTensionStrategy::ISwcThreadTensionStrategy(const CSwcConfiguration* configuration)
    : myConfiguration(configuration)
{
    TCSI::check(configuration != nullptr, "ISwcThreadTensionStrategy", 10);
}

void ISwcThreadTensionStrategy::notifyNewNeedlePosition(float /*aOldPosition*/, float /*aNewPosition*/)
{
}

void ISwcThreadTensionStrategy::notifyNewThreadConsumption(float /*aConsumptionMm*/)
{
}

bool ISwcThreadTensionStrategy::adjustThreadTension(double& /*aValue*/, double& /*aFactor*/)
{
    // Value and factor come back unchanged, so the caller can go on with the numbers it passed in.
    return false;
}

bool ISwcThreadTensionStrategy::notifyScaleChanged(PARI::CParameterRef& /*aParameter*/)
{
    return false;
}

void ISwcThreadTensionStrategy::refresh()
{
}

bool ISwcThreadTensionStrategy::reservedStrategyQuery(std::int32_t /*aFirst*/, std::int32_t /*aSecond*/,
                                                      std::int32_t /*aThird*/)
{
    return false;
}

}  // namespace SWC
