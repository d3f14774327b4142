// A design read from a ".pcs" file: a palette and nine-byte records of absolute 24-bit positions.
#pragma once

#include "UEPExp/CDesign.h"

#include <cstdint>

namespace UEPExp {

class CDesignByteStream;

class CPCSDesign : public CDesign {
public:
    using CDesign::CDesign;
    using CDesign::readExpStream;

    // Reads the whole file into this design (cleared first) from `x`, `y`.
    // Always null. A damaged or cut file, or one short of coordinates,
    // leaves the stream refused.
    virtual CDesign* readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y);
    // Three bytes, low byte first, as a 24-bit two's-complement number.
    virtual std::int32_t decodeCoordinate24(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2);
};

}  // namespace UEPExp
