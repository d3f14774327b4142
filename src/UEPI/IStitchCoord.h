// A stitch coordinate as the users of the design model see it: position, flags and kind.
#pragma once

#include <cstdint>

namespace UEPI {

class IStitchCoord {
public:
    // Flag bit 7: the point is shown.
    static constexpr std::uint8_t kShownFlag = 0x80;

    virtual ~IStitchCoord() = default;

    virtual bool isNeedlePointKind() const = 0;
    virtual std::uint8_t getFlags() const = 0;
    virtual std::uint8_t getKind() const = 0;
    virtual void getPosition(float& x, float& y) const = 0;
    virtual bool isNotKind2() const = 0;
    virtual bool isStopKind() const = 0;

    // True when any of the bits of `mask` is set.
    bool hasFlags(std::uint8_t mask) const { return (getFlags() & mask) != 0; }
};

}  // namespace UEPI
