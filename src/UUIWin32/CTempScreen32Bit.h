// An off-screen kit screen over a buffer of its own, for rendering widgets into a picture.
#pragma once

#include "IOPI/ITempScreen32.h"
#include "kit/L32Screen.h"

namespace UUIWin32 {

// One buffer of the rectangle's size: a drawing pass leaves it as drawn and
// copies nothing. Bitmaps it creates live on the general heap.
class CTempScreen32Bit : public L32Screen, public IOPI::ITempScreen32 {
public:
    explicit CTempScreen32Bit(const PegRect& rect);
    ~CTempScreen32Bit() override;

    std::int32_t getWidth() const override { return PegScreen::getWidth(); }
    std::int32_t getHeight() const override { return PegScreen::getHeight(); }
    std::uint32_t* getPixels() override { return getDrawBuffer(); }
};

}  // namespace UUIWin32
