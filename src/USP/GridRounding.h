// Rounding of lengths to a fixed grid, halves away from zero.
#pragma once

#include <cstdint>

namespace USP {

// Needle positions and feeds of commands lie on a grid of 0.001 mm.
inline constexpr double kCommandGrid = 0.001;

// `value` / `step` moved half a step away from zero, truncated and scaled
// back, so 0.0005 becomes 0.001 and -0.0005 becomes -0.001.
inline double roundToGrid(double value, double step)
{
    const double steps = value / step;
    const double shifted = (steps < 0.0) ? steps - 0.5 : steps + 0.5;
    return static_cast<double>(static_cast<std::int64_t>(shifted)) * step;
}

}  // namespace USP
