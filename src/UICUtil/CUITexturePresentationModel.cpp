#include "UICUtil/CUITexturePresentationModel.h"

#include "UICUtil/GuiStyleCode.h"

#include "OSSI/Assert.h"

#include <utility>

namespace UICUtil {

CUITexturePresentationModel::CUITexturePresentationModel(std::string archive, std::int32_t number, std::string prefix,
                                                         std::string suffix)
    : m_archive(std::move(archive)), m_number(number), m_prefix(std::move(prefix)), m_suffix(std::move(suffix))
{
}

CUITexturePresentationModel::~CUITexturePresentationModel()
{
    if (m_bitmap != nullptr) {
        m_bitmap->release();
    }
    if (m_text != nullptr) {
        m_text->release();
    }
}

std::string CUITexturePresentationModel::entryName() const
{
    return m_prefix + twoDigits(m_number) + m_suffix + ".png";
}

UIF::IUIFBitmapProvider* CUITexturePresentationModel::bitmapProvider()
{
    if (m_bitmap == nullptr) {
        m_bitmap = loadArchivePicture(m_archive, entryName());
    }
    return m_bitmap;
}

UIF::IUIFTextProvider* CUITexturePresentationModel::textProvider()
{
    if (m_text == nullptr) {
        m_text = new UIF::CUIFSimpleTextProvider(std::to_string(m_number).c_str(), true);
        m_text->retain();
    }
    return m_text;
}

bool CUITexturePresentationModel::isBefore(const CUITexturePresentationModel* a, const CUITexturePresentationModel* b)
{
    if (!VXK_CHECK(a != nullptr && b != nullptr, "CUITexturePresentationModel", 109)) {
        return false;
    }
    return a->m_number < b->m_number;
}

}  // namespace UICUtil
