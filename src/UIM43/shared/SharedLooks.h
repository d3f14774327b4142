// Looks that several generated windows give their widgets and that belong to no one window.
#pragma once

namespace UIF {
class CUIFWidget;
}

namespace UIM43 {

void applyCentredTextStyle(UIF::CUIFWidget* widget);
void styleTextFont5ThreeStates(UIF::CUIFWidget* widget);
// The border view's grid of reference points.
void styleNormalFlatLineBlack(UIF::CUIFWidget* widget);
// No frame; the model's text white in font 5.
void styleWhiteTextFont5Plain(UIF::CUIFWidget* widget);

}  // namespace UIM43
