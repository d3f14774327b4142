// An off-screen 32-bit screen handed out by the graphic-screen point for snapshots.
#pragma once

#include <cstdint>

namespace IOPI {

// The pixel buffer of a screen drawn in memory: width × height 32-bit pixels,
// row by row from the top (blue in the low byte, then green, then red).
// Owned by whoever asked the graphic screen for it.
class ITempScreen32 {
public:
    virtual ~ITempScreen32() = default;

    virtual std::int32_t getWidth() const = 0;
    virtual std::int32_t getHeight() const = 0;
    virtual std::uint32_t* getPixels() = 0;
};

}  // namespace IOPI
