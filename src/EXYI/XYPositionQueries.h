// The XY positioning's limits, resolution and traversing times, reached through the registered manager.
#pragma once

#include "PARI/CNullableValue.h"

#include <cstdint>

namespace EXYI {

// Null when no manager (or no handler) is registered.
PARI::CNullableValue<double> getMaxPositionX();
PARI::CNullableValue<double> getMaxPositionY();
PARI::CNullableValue<double> getMinPositionX();
PARI::CNullableValue<double> getMinPositionY();
PARI::CNullableValue<double> getPositionResolution();

// Microseconds; 0 when no manager (or no handler) is registered.
std::int32_t getMovingTimeX(double distance);
std::int32_t getPartialMovingTimeX(double part, double distance);
std::int32_t getMovingTimeY(double distance);
std::int32_t getPartialMovingTimeY(double part, double distance);

}  // namespace EXYI
