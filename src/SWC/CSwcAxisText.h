// Small helpers of the logical axes: values on a grid, numbers in log lines and the combination position they name.
#pragma once

#include <cstdint>
#include <string>

namespace SWC {

// The nearest multiple of `grid`, halves away from zero.
float roundToGrid(float value, double grid);
// Half away from zero, limited to the 32-bit range.
std::int32_t roundToLong(double value);
// A number as log lines show it ("%g").
std::string axisValueText(double value);
// With three decimals, for the developer notes of the moves.
std::string axisValueText3(double value);
// The processor's text of the current combination position; empty without
// a processor.
std::string combinationInfoText();

}  // namespace SWC
