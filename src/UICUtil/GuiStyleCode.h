// The GUI style code of the style parameter (theme x 100 + texture) and the skin archive entries it names.
#pragma once

#include "UIF/IUIFBitmapProvider.h"

#include <cstdint>
#include <string>

namespace UICUtil {

constexpr std::int32_t kGuiStyleParameterId = 335;
constexpr const char* kSkinArchivePrefix = "ui_skin_";
constexpr const char* kWallpaperTexturePrefix = "wallpapertexture";
constexpr const char* kSmallTexturePrefix = "WallpaperTextureSmall";
constexpr const char* kSkinPreviewEntry = "skin_preview.png";

// Code / 100, 1 when that is 0 or less.
std::int32_t themeOfCode(std::int32_t code);
// Code modulo 100, 1 when that is 0 or less.
std::int32_t textureOfCode(std::int32_t code);
// The style parameter's effective value; false when it has none.
bool currentStyleCode(std::int32_t& code);
// The code of theme `theme` with the current texture, of texture `texture`
// with the current theme; 1 when the style parameter has no value.
std::int32_t codeForTheme(std::int32_t theme);
std::int32_t codeForTexture(std::int32_t texture);
// "ui_skin_<theme>.zip".
std::string skinArchiveName(std::int32_t theme);
// "ui_skin_<theme>.zip|wallpapertexture<NN>.png" of the code.
std::string wallpaperPath(std::int32_t code);
// `number` as two digits at least ("%02d").
std::string twoDigits(std::int32_t number);

// A new provider (count 1, the caller's) over the picture `entry` of
// `archive`, decoded as "png" with white as the transparent colour; null
// when the archive or the entry does not open.
UIF::CUIFStreamedBitmapProvider* loadArchivePicture(const std::string& archive, const std::string& entry);

}  // namespace UICUtil
