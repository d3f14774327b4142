/*
 * Rounds values and formats them as text for the logical axes, keeping no state between calls.
 */
#include "SWC/CSwcAxisText.h"

#include "SWC/CSWCHelper.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace SWC {

float roundToGrid(float value, double grid)
{
    // Counts grid steps, rounds the count and scales back: 1.3 on a grid of 0.5 is 2.6 steps,
    // rounded to 3, giving 1.5. The grid is a divisor, so it must not be 0.
    return static_cast<float>(std::round(static_cast<double>(value) / grid) * grid);
}

std::int32_t roundToLong(double value)
{
    // NaN and both infinities give 0, not a limit. The limits are tested before the cast because
    // converting an out-of-range double to an integer is undefined.
    if (!std::isfinite(value)) {
        return 0;
    }
    const double rounded = std::round(value);
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(rounded);
}

std::string axisValueText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string axisValueText3(double value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string combinationInfoText()
{
    std::string text;
    if (CSWCHelper::getProcessor() != nullptr) {
        CSWCHelper::getCurrentPositionText(text);
    }
    return text;
}

}  // namespace SWC
