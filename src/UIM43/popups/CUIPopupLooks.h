// The pieces of look the generated pop-up builders share: placements, plain aspects, named pictures and help pages.
#pragma once

#include "UIF/CUIFColor.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/CUIFVisualAspect.h"

#include <cstdint>

namespace UIF {
class CUIFPanel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

class CUIPopupLooks {
public:
    // Frame styles of an aspect.
    static constexpr std::uint32_t kFrameNone = 1;
    static constexpr std::uint32_t kFrameThin = 2;
    static constexpr std::uint32_t kFrameDrawn = 7;
    // Placement modes.
    static constexpr std::int32_t kEdge = 0;
    static constexpr std::int32_t kCentre = 1;

    // Centred both ways; `cut` takes the item's space from what is left.
    static UIF::CUIFPlacement centred(bool cut = false);
    static UIF::CUIFPlacement placed(std::int32_t horizontalMode, std::int16_t horizontalOffset,
                                     std::int32_t verticalMode, std::int16_t verticalOffset, bool cut = false);
    // An aspect of `state` with `fill` (unused colour: no fill) and a frame
    // of `style` in `frame` (unused colour: no frame line).
    static UIF::CUIFVisualAspect* aspect(std::uint32_t state, const UIF::CUIFColor& fill, std::uint32_t style,
                                         const UIF::CUIFColor& frame = UIF::CUIFColor(false));
    // The named picture as the aspect's background or foreground, drawn at
    // `placement`, its colour (r, g, b) transparent.
    static void setBackground(UIF::CUIFVisualAspect* aspect, const char* name, const UIF::CUIFPlacement& placement,
                              const UIF::CUIFColor& transparent);
    static void setForeground(UIF::CUIFVisualAspect* aspect, const char* name, const UIF::CUIFPlacement& placement,
                              const UIF::CUIFColor& transparent);
    // The model's text as the aspect's second text.
    static void setModelText(UIF::CUIFVisualAspect* aspect, const UIF::CUIFPlacement& placement,
                             const UIF::CUIFColor& ink, std::int32_t font);
    // A panel (x, y, width, height) without frame showing `page` from the
    // resources, with the page history; while shown both knobs scroll it.
    static UIF::CUIFPanel* helpPage(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                    const char* page);

    static const UIF::CUIFColor& white();
    static const UIF::CUIFColor& black();
};

}  // namespace UIM43
