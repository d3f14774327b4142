// A design read from a ".jef" file: a header with the colour indices and two-byte stitch records with escapes.
#pragma once

#include "UEPExp/CDesign.h"

#include <cstdint>
#include <vector>

namespace UEPExp {

class CDesignByteStream;

class CJEFDesign : public CDesign {
public:
    using CDesign::CDesign;
    using CDesign::readExpStream;

    // Reads the header and the stitches into this design (cleared first)
    // from `x`, `y`. Always null: the file holds one design. A damaged or cut
    // file, or one short of coordinates, leaves the stream refused.
    virtual CDesign* readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y);
    // The stitch records from the stream's position; `indices` holds one
    // colour index per stop layer in order (an index outside the table, or
    // a layer beyond the list, takes the derived colour). Answers 0.
    virtual std::int32_t readStitches(CDesignByteStream& stream, std::int32_t x, std::int32_t y,
                                      const std::vector<std::int8_t>& indices);
};

}  // namespace UEPExp
