// A design read from a ".xxx" file: two-byte stitch records with escapes up to the stitch area's end, and a palette behind it.
#pragma once

#include "UEPExp/CDesign.h"

#include <cstdint>

namespace UEPExp {

class CDesignByteStream;

class CXXXDesign : public CDesign {
public:
    using CDesign::CDesign;
    using CDesign::readExpStream;

    // Reads the whole file into this design (cleared first) from `x`, `y`.
    // Always null. A damaged or cut file, or one short of coordinates,
    // leaves the stream refused.
    virtual CDesign* readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y);
    // The byte as a signed value −128 to 127.
    virtual std::int32_t toSignedByte(std::uint8_t value);
};

}  // namespace UEPExp
