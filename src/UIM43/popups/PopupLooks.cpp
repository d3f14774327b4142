#include "UIM43/popups/PopupLooks.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFFontProvider.h"

namespace UIM43::looks {

namespace {

constexpr std::int32_t kModeStart = 0;
constexpr std::int32_t kModeCentre = 1;

}  // namespace

UIF::CUIFPlacement centred()
{
    UIF::CUIFPlacement placement;
    placement.set(kModeCentre, 0, kModeCentre, 0, false);
    return placement;
}

UIF::CUIFPlacement topCentred()
{
    UIF::CUIFPlacement placement;
    placement.set(kModeCentre, 0, kModeStart, 0, false);
    return placement;
}

UIF::CUIFVisualAspect* plain(std::uint32_t state, std::uint32_t frameStyle)
{
    auto* aspect = new UIF::CUIFVisualAspect(state);
    aspect->setFrameStyle(frameStyle);
    return aspect;
}

UIF::CUIFVisualAspect* withBackground(UIF::CUIFVisualAspect* aspect, const char* name,
                                      const UIF::CUIFPlacement& placement)
{
    aspect->backgroundBitmap()->setProvider(UIF::getBitmapProvider(name), placement);
    return aspect;
}

UIF::CUIFVisualAspect* withForeground(UIF::CUIFVisualAspect* aspect, const char* name,
                                      const UIF::CUIFPlacement& placement)
{
    aspect->foregroundBitmap()->setProvider(UIF::getBitmapProvider(name), placement);
    return aspect;
}

UIF::CUIFVisualAspect* withText(UIF::CUIFVisualAspect* aspect, const char* text, std::int32_t font,
                                const UIF::CUIFColor& ink)
{
    if (text != nullptr) {
        aspect->primaryText()->set(new UIF::CUIFSimpleTextProvider(text, false), centred(), ink,
                                   UIF::fontByIndex(font));
    } else {
        // An empty descriptor shows the text of the widget's model.
        aspect->secondaryText()->set(nullptr, centred(), ink, UIF::fontByIndex(font));
    }
    return aspect;
}

UIF::CUIFColor black()
{
    return UIF::CUIFColor(0, 0, 0, 0);
}

UIF::CUIFColor white()
{
    return UIF::CUIFColor(255, 255, 255, 0);
}

}  // namespace UIM43::looks
