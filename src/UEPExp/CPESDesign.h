// A design read from a ".pes" file: the "#PES" mark and the offset of the PEC block whose stitches it holds.
#pragma once

#include "UEPExp/CPECDesign.h"

#include <cstdint>

namespace UEPExp {

class CPESDesign : public CPECDesign {
public:
    using CPECDesign::CPECDesign;
    using CPECDesign::readExpStream;

    // Reads the PEC block's colours and stitches into this design (cleared
    // first) from `x`, `y`. Always null. A file without its mark, a damaged
    // or cut file, or one short of coordinates leaves the stream refused.
    CDesign* readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y) override;
};

}  // namespace UEPExp
