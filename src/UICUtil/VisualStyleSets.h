// The machine's two sets of named styles: "0" with plain coloured panels, "1" with the wallpaper picture behind see-through panels.
#pragma once

#include "UIF/CUIFStyleSheet.h"
#include "UIF/IUIFBitmapProvider.h"

#include <cstdint>
#include <memory>

namespace UICUtil {

// The style groups are widget kinds: 0 panels, 1 card decks, 3 value
// buttons, 4 action buttons.
constexpr std::int32_t kStyleGroupPanel = 0;
constexpr std::int32_t kStyleGroupCardDeck = 1;
constexpr std::int32_t kStyleGroupValueButton = 3;
constexpr std::int32_t kStyleGroupActionButton = 4;

constexpr const char* kPlainSetName = "0";
constexpr const char* kWallpaperSetName = "1";

// The see-through fill ("fill mode 1"): white, half transparent, blended.
constexpr std::uint8_t kSeeThroughAlpha = 128;

std::unique_ptr<UIF::CUIFStyleSheet> buildPlainStyleSet();
// `wallpaper` is the picture the wallpaper styles draw (retained by them).
std::unique_ptr<UIF::CUIFStyleSheet> buildWallpaperStyleSet(UIF::IUIFBitmapProvider* wallpaper);

}  // namespace UICUtil
