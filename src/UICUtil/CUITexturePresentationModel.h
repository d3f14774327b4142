// One wallpaper texture of the current theme in the texture list: its thumbnail and its number.
#pragma once

#include "UIF/CUIFPresentationModel.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdint>
#include <string>

namespace UICUtil {

class CUITexturePresentationModel : public UIF::CUIFDefaultPresentationModel {
public:
    CUITexturePresentationModel(std::string archive, std::int32_t number, std::string prefix, std::string suffix);
    ~CUITexturePresentationModel() override;

    // The archive's entry prefix + number as two digits + suffix + ".png"; made on first request.
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // The texture number ("%d").
    UIF::IUIFTextProvider* textProvider() override;

    // Ascending numbers; a missing entry is a contract breach.
    static bool isBefore(const CUITexturePresentationModel* a, const CUITexturePresentationModel* b);

    std::int32_t number() const { return m_number; }
    // The skin archive the thumbnail is read from.
    const std::string& archive() const { return m_archive; }
    // The thumbnail's entry name.
    std::string entryName() const;

private:
    std::string m_archive;
    std::int32_t m_number;
    std::string m_prefix;
    std::string m_suffix;
    UIF::CUIFStreamedBitmapProvider* m_bitmap{nullptr};
    UIF::IUIFTextProvider* m_text{nullptr};
};

}  // namespace UICUtil
