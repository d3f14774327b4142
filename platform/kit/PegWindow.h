// The kit's plain window: a filled rectangle with an optional thin frame that holds other objects.
#pragma once

#include "kit/PegThing.h"

class PegWindow : public PegThing {
public:
    // Style bit: a one-pixel black frame.
    static constexpr std::uint16_t kStyleThinFrame = 0x0001;

    explicit PegWindow(const PegRect& rect, std::uint16_t style = kStyleThinFrame);

    PegColor getFillColor() const { return m_fill; }
    void setFillColor(PegColor color) { m_fill = color; }

    // Fills the rectangle, draws the frame, then the children.
    void draw(const PegRect& invalid) override;

private:
    PegColor m_fill{pegRgb(255, 255, 255)};
};
