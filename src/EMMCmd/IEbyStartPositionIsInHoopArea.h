// Whether a design's start position lies in the hoop's area, and which position of the hoop holds it.
#pragma once

#include <cstdint>

namespace EMMCmd {

// The generic answers: hoop type 0 and not in the area. A module generation
// answers from its hoop.
class IEbyStartPositionIsInHoopArea {
public:
    virtual ~IEbyStartPositionIsInHoopArea() = default;

    virtual std::uint16_t getHoopPosition(std::int32_t /*x*/, std::int32_t /*y*/, std::uint32_t /*stitchIndex*/)
    {
        return 0;
    }
    virtual bool isInArea(std::int32_t /*x*/, std::int32_t /*y*/) { return false; }
};

}  // namespace EMMCmd
