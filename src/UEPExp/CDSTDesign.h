// A design read from a ".dst" file: a 512-byte header and three-byte records of balanced-ternary moves.
#pragma once

#include "UEPExp/CDesign.h"

#include <cstdint>

namespace UEPExp {

class CDesignByteStream;

class CDSTDesign : public CDesign {
public:
    using CDesign::CDesign;
    using CDesign::readExpStream;

    // Reads the whole file into this design (cleared first) from `x`, `y`.
    // Always null: the file holds one design. A damaged or cut file, or one
    // short of coordinates, leaves the stream refused.
    virtual CDesign* readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y);
};

}  // namespace UEPExp
