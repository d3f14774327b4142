// The installed languages as a value model: one item per language archive of the data directory, and the current one.
#pragma once

#include "UICUtil/CUIBitmapStreamFactory.h"

#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace UICUtil {

// The list is built once, on first need, from the names of the data
// directory that hold "ui_language_" ("ui_language_english.zip" gives
// "English"). The index is -1 until it is known: on its first reading it
// becomes the language that the language parameter names. Setting an index
// inside the list switches the factory to that language.
class CUIBitmapStreamFactory::CModelLanguages : public UIF::CUIFValueModel {
public:
    // One language: its archive, its name, and its two pictures
    // "languagenormal.png" and "languagepressed.png" (shown while selected)
    // from its own archive, white transparent.
    class CLanguagePresentationModel : public UIF::CUIFDefaultPresentationModel {
    public:
        CLanguagePresentationModel(std::string fileName, std::string displayName);
        ~CLanguagePresentationModel() override;

        UIF::IUIFTextProvider* textProvider() override;
        UIF::IUIFBitmapProvider* bitmapProvider() override;
        const std::string& fileName() const { return m_fileName; }
        const std::string& displayName() const { return m_displayName; }

    private:
        UIF::IUIFBitmapProvider* entryBitmap(UIF::CUIFStreamedBitmapProvider*& slot, const char* entry);

        std::string m_fileName;
        std::string m_displayName;
        UIF::IUIFTextProvider* m_text{nullptr};
        UIF::CUIFStreamedBitmapProvider* m_normal{nullptr};
        UIF::CUIFStreamedBitmapProvider* m_pressed{nullptr};
    };

    CModelLanguages() = default;
    ~CModelLanguages() override;

    float maximum() override;
    float minimum() override { return 0.0f; }
    UIF::CUIFPresentationModel* itemModel(float index) override;
    float value() override;
    void setValue(float value) override;

    // The display name of a file name of the data directory; empty for one that names no language.
    static std::string displayNameOf(const std::string& fileName);
    std::size_t languageCount();

private:
    void enumerate();

    std::vector<CLanguagePresentationModel*> m_languages;
    bool m_enumerated{false};
    bool m_indexLooked{false};
    std::int32_t m_index{-1};
};

}  // namespace UICUtil
