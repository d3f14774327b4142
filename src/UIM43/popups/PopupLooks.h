// The looks the welcome, bobbin-winder and context-help windows build their widgets from: pictures of the resource archives, texts in a font, frame styles.
#pragma once

#include "UIF/CUIFColor.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdint>

namespace UIM43::looks {

// Frame styles of the toolkit.
inline constexpr std::uint32_t kFrameNone = 1;
inline constexpr std::uint32_t kFrameThin = 2;
inline constexpr std::uint32_t kFrameRaised = 4;
inline constexpr std::uint32_t kFrameBevel = 6;

// Centred in both directions.
UIF::CUIFPlacement centred();
// Centred across, at the top.
UIF::CUIFPlacement topCentred();
// A new aspect of `state` with `frameStyle` and nothing else.
UIF::CUIFVisualAspect* plain(std::uint32_t state, std::uint32_t frameStyle);
// `aspect` with its background (or foreground) picture `name` placed by `placement`; answers `aspect`.
UIF::CUIFVisualAspect* withBackground(UIF::CUIFVisualAspect* aspect, const char* name,
                                      const UIF::CUIFPlacement& placement = centred());
UIF::CUIFVisualAspect* withForeground(UIF::CUIFVisualAspect* aspect, const char* name,
                                      const UIF::CUIFPlacement& placement = centred());
// `aspect` with `text` (null: the model's text) centred in `font` and `ink`; answers `aspect`.
UIF::CUIFVisualAspect* withText(UIF::CUIFVisualAspect* aspect, const char* text, std::int32_t font,
                                const UIF::CUIFColor& ink);
// Black and white, opaque.
UIF::CUIFColor black();
UIF::CUIFColor white();

}  // namespace UIM43::looks
