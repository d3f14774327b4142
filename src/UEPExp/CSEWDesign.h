// A design read from a ".sew" file: a header of colour indices and the JEF stitch records from a fixed offset.
#pragma once

#include "UEPExp/CJEFDesign.h"

#include <cstdint>

namespace UEPExp {

class CSEWDesign : public CJEFDesign {
public:
    using CJEFDesign::CJEFDesign;
    using CJEFDesign::readExpStream;

    // Reads the header and the stitches into this design (cleared first)
    // from `x`, `y`. Always null. A damaged or cut file, or one short of
    // coordinates, leaves the stream refused.
    CDesign* readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y) override;
};

}  // namespace UEPExp
