// The wallpaper textures of the current theme to choose from, sorted by number; read again when the style changes.
#pragma once

#include "UICUtil/CStyleNumberList.h"
#include "UICUtil/CUITexturePresentationModel.h"

#include <cstdint>
#include <string>

namespace UICUtil {

// Entries are the skin archive's "WallpaperTextureSmall<NN>.png" (in any
// letter case); choosing one asks for its code with the current theme.
class CUIModelTextures : public CStyleNumberList<CUITexturePresentationModel> {
public:
    CUIModelTextures() = default;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIModelTextures"; }

protected:
    void build() override;
    std::int32_t numberOfCode(std::int32_t code) const override { return textureOfCode(code); }
    std::int32_t codeForNumber(std::int32_t number) const override { return codeForTexture(number); }

private:
    std::string m_prefix{kSmallTexturePrefix};
    std::string m_suffix;
};

}  // namespace UICUtil
