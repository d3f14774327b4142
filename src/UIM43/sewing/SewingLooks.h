// The looks of the sewing window that other windows use too, and the providers of its pattern-type icons.
#pragma once

namespace UIF {
class CUIFLoadableBitmapProvider;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

void styleNormalSelectedFlat(UIF::CUIFWidget* widget);
void sewStyle036(UIF::CUIFWidget* widget);
void styleFlatThreeStates(UIF::CUIFWidget* widget);
void styleGreyPanel(UIF::CUIFWidget* widget);
void styleWhiteSelected(UIF::CUIFWidget* widget);
void styleNormalFrame7Grey(UIF::CUIFWidget* widget);
void stylePressedTextFont5(UIF::CUIFWidget* widget);
void sewStyle225(UIF::CUIFWidget* widget);
void styleTextFont5TwoStates(UIF::CUIFWidget* widget);
void styleWhiteSelectedThreeStates(UIF::CUIFWidget* widget);
void sewStyle308(UIF::CUIFWidget* widget);
void sewStyle453(UIF::CUIFWidget* widget);

// The icons of the pattern types 35, 32, 44 and 31, with their key colours
// set: the shared providers of the bitmap cache, not retained for the caller.
UIF::CUIFLoadableBitmapProvider* sewStyle460();
UIF::CUIFLoadableBitmapProvider* sewStyle461();
UIF::CUIFLoadableBitmapProvider* sewStyle462();
UIF::CUIFLoadableBitmapProvider* sewStyle463();

}  // namespace UIM43
