#include "UICUtil/GuiStyleCode.h"

#include "UICUtil/CUIBitmapStreamFactory.h"

#include "MMU/CGenericRcPtr.h"
#include "PARI/CCurrentValueTable.h"
#include "SERI/IFileContainer.h"

#include <cstdio>
#include <memory>

namespace UICUtil {

namespace {

constexpr std::int32_t kThemeFactor = 100;
constexpr std::int32_t kFirst = 1;

}  // namespace

std::int32_t themeOfCode(std::int32_t code)
{
    const std::int32_t theme = code / kThemeFactor;
    return theme <= 0 ? kFirst : theme;
}

std::int32_t textureOfCode(std::int32_t code)
{
    const std::int32_t texture = code % kThemeFactor;
    return texture <= 0 ? kFirst : texture;
}

bool currentStyleCode(std::int32_t& code)
{
    return PARI::getLongParameterValue(kGuiStyleParameterId, code);
}

std::int32_t codeForTheme(std::int32_t theme)
{
    std::int32_t code = 0;
    if (!currentStyleCode(code)) {
        return kFirst;
    }
    return theme * kThemeFactor + textureOfCode(code);
}

std::int32_t codeForTexture(std::int32_t texture)
{
    std::int32_t code = 0;
    if (!currentStyleCode(code)) {
        return kFirst;
    }
    return themeOfCode(code) * kThemeFactor + texture;
}

std::string skinArchiveName(std::int32_t theme)
{
    return kSkinArchivePrefix + std::to_string(theme) + ".zip";
}

std::string twoDigits(std::int32_t number)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", static_cast<int>(number));
    return text;
}

std::string wallpaperPath(std::int32_t code)
{
    return skinArchiveName(themeOfCode(code)) + "|" + kWallpaperTexturePrefix + twoDigits(textureOfCode(code)) + ".png";
}

UIF::CUIFStreamedBitmapProvider* loadArchivePicture(const std::string& archive, const std::string& entry)
{
    MMU::CRcPtr<SERI::IFileContainer> container = SERI::IFileContainer::CFactory::instance().openContainer(archive);
    const std::uint32_t size = container ? container->getMemberSize(entry) : 0;
    if (size == 0) {
        return nullptr;
    }
    auto* picture = new UIF::CUIFStreamedBitmapProvider(archive + "|" + entry);
    picture->retain();
    picture->setTransparentColor(255, 255, 255);
    picture->initFromReader(
        std::make_unique<CUIBitmapStreamFactory::CStreamReader>(container->openMember(entry), size, "png"));
    return picture;
}

}  // namespace UICUtil
