// Sums and differences of the dynamic tension's positions (1/1000 mm), held to their 32-bit range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace TTANG1 {

// Positions and feeds are 32-bit; a sum beyond that range stands at its end
// instead of wrapping round to the other one.
inline std::int32_t holdPosition(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

inline std::int32_t addPositions(std::int32_t a, std::int32_t b)
{
    return holdPosition(std::int64_t{a} + b);
}

inline std::int32_t subtractPositions(std::int32_t a, std::int32_t b)
{
    return holdPosition(std::int64_t{a} - b);
}

}  // namespace TTANG1
