// An off-screen kit screen over a buffer of its own, for rendering widgets into a picture.
#pragma once

#include "kit/L32Screen.h"

namespace UUIWin32 {

// One buffer of the rectangle's size: a drawing pass leaves it as drawn and
// copies nothing. Bitmaps it creates live on the general heap.
class CTempScreen32Bit : public L32Screen {
public:
    explicit CTempScreen32Bit(const PegRect& rect);
    ~CTempScreen32Bit() override;

    PegColor* getFrameBuffer() { return getDrawBuffer(); }
};

}  // namespace UUIWin32
