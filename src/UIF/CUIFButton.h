// The base of the buttons: the pressed state and colour, and the three button frame styles (4 raised, 5 flat, 6 bevel).
#pragma once

#include "UIF/CUIFClickable.h"

namespace UIF {

class CUIFButton : public CUIFClickable {
public:
    // The fill of a pressed button.
    static constexpr std::uint8_t kPressedRed = 34;
    static constexpr std::uint8_t kPressedGreen = 153;
    static constexpr std::uint8_t kPressedBlue = 255;
    // The bevel's shading shows only on screens wider than this.
    static constexpr int kBevelShadingMinWidth = 500;

    using CUIFClickable::CUIFClickable;

    // While pressed and enabled: 6 when there is an aspect for it, else 2.
    std::int32_t stateNumber() override;
    void drawFrame() override;

private:
    void drawFrameStyle4(const PegRect& r);
    void drawFrameStyle5(const PegRect& r);
    void drawFrameStyle6(const PegRect& r, const CUIFColor& fill);
    void fillFrame(const PegRect& r, const CUIFColor& fill);
};

}  // namespace UIF
