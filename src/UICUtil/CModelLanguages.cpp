/*
 * Lists the language archives as a selectable model and passes the chosen language to the bitmap
 * stream factory. `enumerate` fills `m_languages` once, on the first call that needs it, and makes
 * a reference-counted item model for each archive. The items create their text and pictures on
 * demand. The selection is an index into that list, with -1 for none; `value` first takes it from
 * the language parameter, and `setValue` replaces it.
 */
#include "UICUtil/CModelLanguages.h"

#include "FSAI/IAbstractFactory.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/IFileContainer.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

namespace UICUtil {

namespace {

constexpr const char* kArchiveMark = "ui_language_";
// "ui_language_" before the name, ".zip" after it.
constexpr std::size_t kNameStart = 12;
constexpr std::size_t kEndingLength = 4;

}  // namespace

using CModelLanguages = CUIBitmapStreamFactory::CModelLanguages;

CModelLanguages::CLanguagePresentationModel::CLanguagePresentationModel(std::string fileName, std::string displayName)
    : m_fileName(std::move(fileName)), m_displayName(std::move(displayName))
{
}

CModelLanguages::CLanguagePresentationModel::~CLanguagePresentationModel()
{
    // A provider that was never asked for is still null and is skipped.
    for (UIF::IUIFReferenceCounted* held :
         std::initializer_list<UIF::IUIFReferenceCounted*>{m_text, m_normal, m_pressed}) {
        if (held != nullptr) {
            held->release();
        }
    }
}

UIF::IUIFTextProvider* CModelLanguages::CLanguagePresentationModel::textProvider()
{
    if (m_text == nullptr) {
        m_text = new UIF::CUIFSimpleTextProvider(m_displayName.c_str(), true);
        m_text->retain();
    }
    return m_text;
}

UIF::IUIFBitmapProvider* CModelLanguages::CLanguagePresentationModel::bitmapProvider()
{
    // The selection is tested on every call, so a caller has to ask again after it changes. Both
    // pictures stay held once made.
    return isSelected() ? entryBitmap(m_pressed, "languagepressed.png") : entryBitmap(m_normal, "languagenormal.png");
}

UIF::IUIFBitmapProvider* CModelLanguages::CLanguagePresentationModel::entryBitmap(
    UIF::CUIFStreamedBitmapProvider*& slot, const char* entry)
{
    // The slot is filled even if the archive or its member is missing, so a failed load is not
    // tried again.
    if (slot != nullptr) {
        return slot;
    }
    // The name joins archive and member, as in "ui_language_german.zip|languagenormal.png", which
    // keeps the pictures of different languages apart.
    slot = new UIF::CUIFStreamedBitmapProvider(m_fileName + "|" + entry);
    slot->retain();
    slot->setTransparentColor(255, 255, 255);
    // The picture of this language's own archive, whatever the current language is.
    MMU::CRcPtr<SERI::IFileContainer> archive = SERI::IFileContainer::CFactory::instance().openContainer(m_fileName);
    const std::uint32_t size = archive ? archive->getMemberSize(entry) : 0;
    if (size != 0) {
        slot->initFromReader(
            std::make_unique<CUIBitmapStreamFactory::CStreamReader>(archive->openMember(entry), size, "png"));
    }
    return slot;
}

CModelLanguages::~CModelLanguages()
{
    for (CLanguagePresentationModel* language : m_languages) {
        language->release();
    }
}

std::string CModelLanguages::displayNameOf(const std::string& fileName)
{
    if (fileName.find(kArchiveMark) == std::string::npos || fileName.size() <= kNameStart + kEndingLength) {
        return {};
    }
    // For "ui_language_german.zip", 22 characters, 22 - 12 - 4 = 6 are kept from position 12:
    // "german", returned as "German". The length test above guarantees at least one character for
    // `name[0]`.
    std::string name = fileName.substr(kNameStart, fileName.size() - kNameStart - kEndingLength);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void CModelLanguages::enumerate()
{
    if (m_enumerated) {
        return;
    }
    // Set before the search, so even an empty result is final: archives added later are not seen,
    // and a null factory leaves the list empty.
    m_enumerated = true;
    FSAI::IAbstractFactory* files = FSAI::getFileAccessFactory();
    const FSAI::CFileEnumeratorRef entries =
        files != nullptr ? files->createFileEnumerator("") : FSAI::CFileEnumeratorRef();
    while (entries.get() != nullptr && entries->hasNext()) {
        const FSAI::CFileEntry entry = entries->next();
        // Folders get an empty name and drop out with the files that are not language archives.
        const std::string name = entry.isFolder() ? std::string() : displayNameOf(entry.name);
        if (!name.empty()) {
            auto* language = new CLanguagePresentationModel(entry.name, name);
            language->retain();
            m_languages.push_back(language);
        }
    }
}

std::size_t CModelLanguages::languageCount()
{
    enumerate();
    return m_languages.size();
}

float CModelLanguages::maximum()
{
    enumerate();
    // Three languages give 2, and an empty list gives -1.
    return static_cast<float>(m_languages.size()) - 1.0f;
}

UIF::CUIFPresentationModel* CModelLanguages::itemModel(float index)
{
    enumerate();
    // Written as a negation so that NaN, for which every comparison is false, is rejected too.
    // Fractions are cut off: 1.7 gives item 1.
    if (!(index >= 0.0f) || index >= static_cast<float>(m_languages.size())) {
        return nullptr;
    }
    return m_languages[static_cast<std::size_t>(index)];
}

float CModelLanguages::value()
{
    // The parameter is searched for only once, so later changes to it are not followed here. Its
    // text must equal a display name exactly, including the capital first letter; otherwise the
    // index stays -1.
    if (m_index == -1 && !m_indexLooked) {
        m_indexLooked = true;
        const PARI::CParameterRef language = PARI::getParameter(CUIBitmapStreamFactory::kLanguageId);
        const PARI::CVariant* text = PARI::isParameterValueSet(language) ? language->getValue() : nullptr;
        if (text != nullptr && text->isString()) {
            enumerate();
            for (std::size_t i = 0; i < m_languages.size(); ++i) {
                if (m_languages[i]->displayName() == text->getString()) {
                    m_index = static_cast<std::int32_t>(i);
                    break;
                }
            }
        }
    }
    return static_cast<float>(m_index);
}

void CModelLanguages::setValue(float value)
{
    // An index outside the list (or no number) is kept as "none".
    const bool inList = std::isfinite(value) && value >= minimum() && value <= maximum();
    // The call to `maximum` above has already filled the list, so the index is valid for it. With
    // three languages 2.5 lies above the maximum of 2 and gives -1. The index is stored before
    // observers are told, so they read the new value.
    m_index = inList ? static_cast<std::int32_t>(value) : -1;
    notifyObservers();
    if (inList) {
        if (UIF::IUIFBitmapStreamFactory* factory = UIF::bitmapStreamFactory()) {
            factory->setLanguage(m_languages[static_cast<std::size_t>(m_index)]->displayName().c_str());
        }
    }
}

}  // namespace UICUtil
