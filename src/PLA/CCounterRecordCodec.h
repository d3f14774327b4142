// Seals and verifies the stitch-counter and operating-time record of the EEPROM: a marker nibble and a CRC-8 inside the values.
#pragma once

#include <array>
#include <cstdint>

namespace PLA {

// The record is nine 32-bit values, stored little-endian (36 bytes). Each
// value must be below 2^28. Sealed, the top nibble of value 0 holds the
// marker 0xF and the top byte of value 1 the CRC-8 of the 36 bytes taken
// before sealing, so value 1 keeps 24 bits of content.
class CCounterRecordCodec {
public:
    static constexpr std::size_t kValueCount = 9;
    static constexpr std::size_t kByteCount = kValueCount * 4;
    static constexpr std::uint32_t kValueLimit = 1u << 28;
    static constexpr std::uint8_t kMarker = 0xF;
    static constexpr std::uint8_t kCrcStart = 255;

    using Values = std::array<std::uint32_t, kValueCount>;
    using Bytes = std::array<std::uint8_t, kByteCount>;

    // False (and `bytes` unchanged) when a value is 2^28 or more.
    static bool seal(const Values& values, Bytes& bytes);
    // The values with marker and CRC removed. A sealed record must carry its
    // CRC; a record without the marker is accepted (with a Warning on "PLA")
    // when every value is below 2^28, as a freshly formatted one of zeros is.
    static bool verify(const Bytes& bytes, Values& values);

    static std::uint8_t computeCrc(const Bytes& bytes);
};

}  // namespace PLA
