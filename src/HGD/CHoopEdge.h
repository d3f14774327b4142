// One outline edge of a hoop as a scaled line equation in centred hoop coordinates.
#pragma once

#include <cstdint>

namespace HGD {

// (A, B) is the unit normal of the line and C its distance from the hoop
// centre, all three multiplied by the hoop's edge scale.
struct CHoopEdge {
    std::int32_t distanceC{0};
    std::int32_t normalA{0};
    std::int32_t normalB{0};
};

}  // namespace HGD
