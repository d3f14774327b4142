#include "UICUtil/CUIThemePresentationModel.h"

#include "UICUtil/GuiStyleCode.h"

#include "OSSI/Assert.h"

#include <utility>

namespace UICUtil {

CUIThemePresentationModel::CUIThemePresentationModel(std::string archive, std::int32_t number, std::string previewEntry)
    : m_archive(std::move(archive)), m_number(number), m_previewEntry(std::move(previewEntry))
{
}

CUIThemePresentationModel::~CUIThemePresentationModel()
{
    if (m_bitmap != nullptr) {
        m_bitmap->release();
    }
    if (m_text != nullptr) {
        m_text->release();
    }
}

UIF::IUIFBitmapProvider* CUIThemePresentationModel::bitmapProvider()
{
    if (m_bitmap == nullptr) {
        m_bitmap = loadArchivePicture(m_archive, m_previewEntry);
    }
    if (m_bitmap == nullptr) {
        m_bitmap = loadArchivePicture(m_archive, kSkinPreviewEntry);
    }
    return m_bitmap;
}

UIF::IUIFTextProvider* CUIThemePresentationModel::textProvider()
{
    if (m_text == nullptr) {
        m_text = new UIF::CUIFSimpleTextProvider(std::to_string(m_number).c_str(), true);
        m_text->retain();
    }
    return m_text;
}

bool CUIThemePresentationModel::isBefore(const CUIThemePresentationModel* a, const CUIThemePresentationModel* b)
{
    if (!VXK_CHECK(a != nullptr && b != nullptr, "CUIThemePresentationModel", 120)) {
        return false;
    }
    return a->m_number < b->m_number;
}

}  // namespace UICUtil
