// Draws a widget's text descriptor: the provider's text or a rounded number, placed in a rectangle, wrapped or in smaller fonts when it does not fit.
#pragma once

#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/PegTypes.h"

#include <string>

namespace UIF {

class CUIFTextPainter {
public:
    // Draws `descriptor` into `rect` on the kit's screen. The text comes from
    // `provider` when given, else from `numeric` when given, else from the
    // descriptor's own provider; nothing without one, or when the
    // descriptor's colour is not in use. A text placed with the cut flag
    // takes its part out of `remaining` when given; `remaining` may be the
    // caller's `rect` (taken as a copy).
    static void draw(const CUIFTextDescriptor* descriptor, IUIFTextProvider* provider,
                     IUIFNumericValueProvider* numeric, PegRect rect, PegRect* remaining = nullptr);
    // A number as the widgets show it: integral values as they are, others
    // rounded to the nearest integer with halves away from zero.
    static std::string numberText(float value);
};

}  // namespace UIF
