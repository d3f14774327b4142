#include "EXYI/XYCommandTolerance.h"

#include "EXYI/XYPositionQueries.h"

#include <cmath>

namespace EXYI {

double getCommandTolerance()
{
    const PARI::CNullableValue<double> resolution = getPositionResolution();
    // A resolution of 0 would make every coordinate unreachable.
    return !resolution.isNull() && resolution.m_value > 0.0 ? resolution.m_value : kDefaultToleranceMm;
}

bool isCoordinateReached(const PARI::CNullableValue<double>& target, const PARI::CNullableValue<double>& current,
                         double tolerance)
{
    return target.isNull() || (!current.isNull() && std::fabs(target.m_value - current.m_value) < tolerance);
}

}  // namespace EXYI
