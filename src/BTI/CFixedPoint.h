// A signed fixed-point number held as a 32-bit raw value.
#pragma once

#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace BTI {

// value = raw / 2^kFractionBits. Streams carry it as a double; reading takes
// the double times 2^kFractionBits, truncated toward zero.
template <int kIntegerBits, int kFractionBits> class CFixedPoint {
public:
    static_assert(kIntegerBits > 0 && kFractionBits >= 0 && kIntegerBits + kFractionBits == 31,
                  "a sign bit and 31 value bits");

    static constexpr double kScale = static_cast<double>(std::int64_t{1} << kFractionBits);

    constexpr CFixedPoint() = default;

    static constexpr CFixedPoint fromRaw(std::int32_t raw)
    {
        CFixedPoint value;
        value.m_raw = raw;
        return value;
    }
    // Truncated toward zero; values beyond the raw range are clamped.
    static CFixedPoint fromDouble(double value) { return fromRaw(toRaw(value)); }

    constexpr std::int32_t getRaw() const { return m_raw; }
    constexpr void setRaw(std::int32_t raw) { m_raw = raw; }
    constexpr double toDouble() const { return static_cast<double>(m_raw) / kScale; }

    void write(ITypedWriter& writer) const { writer.writeDouble(toDouble()); }
    // A failed read keeps the value.
    void read(ITypedReader& reader)
    {
        double value = toDouble();
        reader.readDouble(value);
        m_raw = toRaw(value);
    }

    constexpr auto operator<=>(const CFixedPoint&) const = default;

private:
    static std::int32_t toRaw(double value)
    {
        const double scaled = std::trunc(value * kScale);
        if (!(scaled >= static_cast<double>(std::numeric_limits<std::int32_t>::min()))) {
            return std::numeric_limits<std::int32_t>::min();  // also NaN
        }
        if (scaled > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
            return std::numeric_limits<std::int32_t>::max();
        }
        return static_cast<std::int32_t>(scaled);
    }

    std::int32_t m_raw{0};
};

}  // namespace BTI
