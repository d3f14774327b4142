// A design read from a ".pec" file: the "#PEC" mark, the colour indices and stitch records of short and long moves.
#pragma once

#include "UEPExp/CDesign.h"

#include <cstdint>
#include <vector>

namespace UEPExp {

class CDesignByteStream;

class CPECDesign : public CDesign {
public:
    // Places in the PEC block: the colour count, then the colour indices;
    // after the block's header (its last two values 0x01E0 and 0x01B0 at
    // 524) the stitch records.
    static constexpr std::uint64_t kColourCountInBlock = 48;
    static constexpr std::uint64_t kStitchesInBlock = 528;

    using CDesign::CDesign;
    using CDesign::readExpStream;

    // Reads the header and the stitches into this design (cleared first)
    // from `x`, `y`. Always null. A file without its mark, a damaged or cut
    // file, or one short of coordinates leaves the stream refused.
    virtual CDesign* readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y);
    // The stitch records from the stream's position, stored with y negated;
    // `indices` holds one colour index per stop layer in order (an index
    // outside the table, or a layer beyond the list, takes the derived
    // colour). Answers 0.
    virtual std::int32_t readStitches(CDesignByteStream& stream, std::int32_t x, std::int32_t y,
                                      const std::vector<std::int8_t>& indices);

protected:
    // False, and the stream refused, unless the next four bytes are `mark`.
    static bool readMark(CDesignByteStream& stream, const char* mark);
    // `count` bytes from the stream's position.
    static bool readIndices(CDesignByteStream& stream, std::size_t count, std::vector<std::int8_t>& indices);
};

}  // namespace UEPExp
