#include "BTI/Crc8.h"

#include <array>

namespace BTI {

namespace {

constexpr std::uint8_t kReflectedPolynomial = 0xB2;

constexpr std::array<std::uint8_t, 256> makeTable()
{
    std::array<std::uint8_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1U) != 0 ? (crc >> 1) ^ kReflectedPolynomial : crc >> 1;
        }
        table[i] = static_cast<std::uint8_t>(crc);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> kTable = makeTable();

}  // namespace

std::uint8_t computeCrc8(std::uint8_t start, const void* bytes, std::uint32_t count)
{
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    std::uint8_t crc = static_cast<std::uint8_t>(~start);
    for (std::uint32_t i = 0; i < count && data != nullptr; ++i) {
        crc = kTable[static_cast<std::uint8_t>(data[i] ^ crc)];
    }
    return static_cast<std::uint8_t>(~crc);
}

}  // namespace BTI
