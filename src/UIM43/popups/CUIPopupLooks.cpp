/*
 * Makes the parts that pop-up widgets are dressed with: placements, visual aspects, pictures found
 * by name, model texts and two shared colours. A caller makes an aspect for a state, fills in its
 * bitmaps or text through the setters and gives it to a widget. The help page is built from the
 * same aspects and ties its scrolling to the knobs.
 */
#include "UIM43/popups/CUIPopupLooks.h"

#include "UICI/IMIEMapAction.h"
#include "UICI/IUIWinAdapter.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"
#include "UIF/IUIFFontProvider.h"

#include <initializer_list>

namespace UIM43 {

namespace {

// A full turn of a knob sweeps the whole page.
constexpr float kKnobDegreesPerPage = 360.0f;

// Sets the transparent colour on the provider itself, so whoever else uses that provider sees it
// too. A colour not in use leaves the provider as it was, and a failed lookup returns null, which
// the setters pass on to setProvider.
UIF::CUIFLoadableBitmapProvider* namedPicture(const char* name, const UIF::CUIFColor& transparent)
{
    UIF::CUIFLoadableBitmapProvider* const picture = UIF::getBitmapProvider(name);
    if (picture != nullptr && transparent.isUsed()) {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        transparent.getRgb(red, green, blue);
        picture->setTransparentColor(red, green, blue);
    }
    return picture;
}

}  // namespace

UIF::CUIFPlacement CUIPopupLooks::centred(bool cut)
{
    return placed(kCentre, 0, kCentre, 0, cut);
}

UIF::CUIFPlacement CUIPopupLooks::placed(std::int32_t horizontalMode, std::int16_t horizontalOffset,
                                         std::int32_t verticalMode, std::int16_t verticalOffset, bool cut)
{
    UIF::CUIFPlacement placement;
    placement.set(horizontalMode, horizontalOffset, verticalMode, verticalOffset, cut);
    return placement;
}

// Returns a newly allocated aspect that the caller has to hand on, as helpPage does through
// addVisualAspect.
UIF::CUIFVisualAspect* CUIPopupLooks::aspect(std::uint32_t state, const UIF::CUIFColor& fill, std::uint32_t style,
                                             const UIF::CUIFColor& frame)
{
    auto* made = new UIF::CUIFVisualAspect(state);
    made->fillColor() = fill;
    made->frameColor() = frame;
    made->setFrameStyle(style);
    return made;
}

void CUIPopupLooks::setBackground(UIF::CUIFVisualAspect* aspect, const char* name, const UIF::CUIFPlacement& placement,
                                  const UIF::CUIFColor& transparent)
{
    aspect->backgroundBitmap()->setProvider(namedPicture(name, transparent), placement);
}

void CUIPopupLooks::setForeground(UIF::CUIFVisualAspect* aspect, const char* name, const UIF::CUIFPlacement& placement,
                                  const UIF::CUIFColor& transparent)
{
    aspect->foregroundBitmap()->setProvider(namedPicture(name, transparent), placement);
}

void CUIPopupLooks::setModelText(UIF::CUIFVisualAspect* aspect, const UIF::CUIFPlacement& placement,
                                 const UIF::CUIFColor& ink, std::int32_t font)
{
    aspect->secondaryText()->set(nullptr, placement, ink, UIF::fontByIndex(font));
}

UIF::CUIFPanel* CUIPopupLooks::helpPage(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                        const char* page)
{
    auto* holder = new UIF::CUIFPanel(x, y, width, height);
    holder->addVisualAspect(aspect(0, UIF::CUIFColor(false), kFrameNone));
    auto* html = new UIF::CUIFHTMLPanel(0, 0, width, height);
    html->addVisualAspect(aspect(0, UIF::CUIFColor(false), kFrameNone));
    holder->add(html, false);
    html->loadPage(page, true);
    // Without a knob map the page is still built, just without knob scrolling. Otherwise encoders
    // 1 and 2 each get a push on show and a pop on hide; the two must stay paired so that a hidden
    // page leaves no mapping of its own behind.
    if (UICI::IMIEMapAction* const knobs = UICI::IUIWinAdapter::mieMapAction()) {
        for (const std::int32_t encoder : {1, 2}) {
            holder->addShowAction(
                knobs->createActionPushValueAction(encoder, holder->scrollModel(), kKnobDegreesPerPage, 0.0f));
            holder->addHideAction(knobs->createActionPopAction(encoder));
        }
    }
    return holder;
}

// Built on the first call and kept until the program ends, so the reference may be held.
const UIF::CUIFColor& CUIPopupLooks::white()
{
    static const UIF::CUIFColor colour(255, 255, 255, 0);
    return colour;
}

const UIF::CUIFColor& CUIPopupLooks::black()
{
    static const UIF::CUIFColor colour(0, 0, 0, 0);
    return colour;
}

}  // namespace UIM43
