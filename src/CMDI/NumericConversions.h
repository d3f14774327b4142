// Conversions of script values (doubles) to the integer widths of attributes and operators.
#pragma once

#include <cstdint>

namespace CMDI {

// Truncated toward zero; values beyond the 32-bit range saturate and
// not-a-number gives 0.
std::int32_t toInt32(double value);
// Truncated toward zero; negative values and not-a-number give 0, values
// beyond the range saturate.
std::uint32_t toUInt32(double value);
std::int64_t toInt64(double value);

}  // namespace CMDI
