// Numbers appended to a byte buffer lowest byte first, as BMP files, the toolkit's picture streams and fonts hold them.
#pragma once

#include <cstdint>
#include <vector>

namespace image {

inline void appendU16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    appendU16(out, value & 0xFFFF);
    appendU16(out, value >> 16);
}

}  // namespace image
