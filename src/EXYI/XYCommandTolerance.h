// The tolerance within which the XY commands take a coordinate as reached.
#pragma once

#include "PARI/CNullableValue.h"

namespace EXYI {

// Used when no positioning (or no resolution) is known.
inline constexpr double kDefaultToleranceMm = 0.05;

// The positioning's resolution, or the default.
double getCommandTolerance();

// True when `target` is null, or when `current` is known and nearer than `tolerance`.
bool isCoordinateReached(const PARI::CNullableValue<double>& target, const PARI::CNullableValue<double>& current,
                         double tolerance);

}  // namespace EXYI
