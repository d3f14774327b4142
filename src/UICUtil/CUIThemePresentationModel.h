// One theme (a skin archive) of the theme list: its preview picture and its number.
#pragma once

#include "UIF/CUIFPresentationModel.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdint>
#include <string>

namespace UICUtil {

class CUIThemePresentationModel : public UIF::CUIFDefaultPresentationModel {
public:
    CUIThemePresentationModel(std::string archive, std::int32_t number, std::string previewEntry);
    ~CUIThemePresentationModel() override;

    // The archive's preview entry, else its "skin_preview.png"; made on first request.
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // The theme number ("%d").
    UIF::IUIFTextProvider* textProvider() override;

    // Ascending numbers; a missing entry is a contract breach.
    static bool isBefore(const CUIThemePresentationModel* a, const CUIThemePresentationModel* b);

    const std::string& archive() const { return m_archive; }
    std::int32_t number() const { return m_number; }

private:
    std::string m_archive;
    std::int32_t m_number;
    std::string m_previewEntry;
    UIF::CUIFStreamedBitmapProvider* m_bitmap{nullptr};
    UIF::IUIFTextProvider* m_text{nullptr};
};

}  // namespace UICUtil
