#include "CMDI/NumericConversions.h"

#include <cmath>
#include <limits>

namespace CMDI {

namespace {

template <typename T> T saturate(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double truncated = std::trunc(value);
    if (truncated <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (truncated >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(truncated);
}

}  // namespace

std::int32_t toInt32(double value)
{
    return saturate<std::int32_t>(value);
}

std::uint32_t toUInt32(double value)
{
    return saturate<std::uint32_t>(value);
}

std::int64_t toInt64(double value)
{
    return saturate<std::int64_t>(value);
}

}  // namespace CMDI
