// The module generation's relation between main-drive speed and stitch length.
#pragma once

#include <cstdint>

namespace EMMCmd {

// Never deleted through this interface: its destructor is not virtual.
class ISpeedStitchLength {
public:
    virtual std::int32_t getSpeedForStitchLength(std::uint16_t stitchLength) = 0;
    virtual std::int32_t getStitchLengthForSpeed(std::uint16_t speed) = 0;

protected:
    ~ISpeedStitchLength() = default;
};

}  // namespace EMMCmd
