// The CRC-8 of the machine's data blocks.
#pragma once

#include <cstdint>

namespace BTI {

// Reflected CRC-8 with polynomial 0x4D (0xB2 reflected), table-driven: the
// register starts as the complement of `start` and the result is its
// complement, so no bytes give `start` back and a running CRC can be carried
// from one block to the next.
std::uint8_t computeCrc8(std::uint8_t start, const void* bytes, std::uint32_t count);

}  // namespace BTI
