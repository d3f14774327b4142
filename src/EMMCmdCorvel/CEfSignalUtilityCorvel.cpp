#include "EMMCmdCorvel/CEfSignalUtilityCorvel.h"

#include "OSSI/Assert.h"

#include <cmath>

namespace EMMCmdCorvel {

double CEfSignalUtilityCorvel::getReleaseAngleFor(double speed, double timeMs, double angle) const
{
    return toReleaseGrid(CEfSignalUtility::getReleaseAngleFor(speed, timeMs, angle));
}

double CEfSignalUtilityCorvel::getLinearValue(double /*x*/) const
{
    VXK_CHECK(false, "CEfSignalUtilityCorvel", 46);
    return 0.0;
}

double CEfSignalUtilityCorvel::getCubicValue(double /*a*/, double /*b*/, double /*c*/, double /*d*/, double /*e*/) const
{
    VXK_CHECK(false, "CEfSignalUtilityCorvel", 53);
    return 0.0;
}

double CEfSignalUtilityCorvel::toReleaseGrid(double angle)
{
    return std::trunc(angle / kReleaseStep + 0.9) * kReleaseStep;
}

}  // namespace EMMCmdCorvel
