#include "BTI/NumericHelpers.h"

#include <cmath>
#include <limits>

namespace BTI {

namespace {

// Whole steps of `value`, halves away from zero, as a double so that a huge
// quotient cannot overflow an integer.
double countSteps(double value, double step)
{
    if (step > 0.0) {
        const double half = step / 2.0;
        return (value >= 0.0) ? std::trunc((value + half) / step) : std::trunc((value - half) / step);
    }
    return (value >= 0.0) ? std::trunc(value + 0.5) : std::trunc(value - 0.5);
}

std::int32_t clampToInt32(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

bool isNearlyEqualFloat(float a, float b, float tolerance)
{
    return tolerance > std::fabs(a - b);
}

bool isNearlyEqualDouble(double a, double b, double tolerance)
{
    return tolerance > std::fabs(a - b);
}

double getPi()
{
    static const double pi = 2.0 * std::asin(1.0);
    return pi;
}

void rotatePoint(double& x, double& y, double angleDegrees)
{
    const double radians = angleDegrees * 2.0 * getPi() / 360.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double rotatedX = x * c - y * s;
    const double rotatedY = y * c + x * s;
    x = rotatedX;
    y = rotatedY;
}

void roundToGridFloat(float& value, float step)
{
    if (step > 0.0F) {
        const float half = step / 2.0F;
        const float steps = (value >= 0.0F) ? std::trunc((value + half) / step) : std::trunc((value - half) / step);
        value = steps * step;
        return;
    }
    value = (value >= 0.0F) ? std::trunc(value + 0.5F) : std::trunc(value - 0.5F);
}

std::int32_t roundToGridDouble(double& value, double step)
{
    const double steps = countSteps(value, step);
    value = (step > 0.0) ? steps * step : steps;
    return clampToInt32(steps);
}

}  // namespace BTI
