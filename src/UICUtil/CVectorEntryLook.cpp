#include "UICUtil/CVectorEntryLook.h"

#include "UICUtil/VectorParamValues.h"

#include "PARI/CVariant.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFTextProvider.h"

#include <utility>

namespace UICUtil {

CVectorEntryLook::CVectorEntryLook(PARI::CParameterRef parameter, std::string bitmapPrefix, std::string helpPrefix)
    : m_parameter(std::move(parameter)), m_bitmapPrefix(std::move(bitmapPrefix)), m_helpPrefix(std::move(helpPrefix))
{
}

CVectorEntryLook::~CVectorEntryLook()
{
    if (m_bitmap != nullptr) {
        m_bitmap->release();
    }
    if (m_text != nullptr) {
        m_text->release();
    }
}

const PARI::CVariant* CVectorEntryLook::value() const
{
    return PARI::isParameterValueSet(m_parameter) ? m_parameter->getValue() : nullptr;
}

std::string CVectorEntryLook::text() const
{
    const PARI::CVariant* const offered = value();
    return offered != nullptr ? valueText(*offered) : std::string();
}

UIF::CUIFLoadableBitmapProvider* CVectorEntryLook::bitmapProvider()
{
    if (m_bitmap != nullptr || m_bitmapPrefix.empty() || value() == nullptr) {
        return m_bitmap;
    }
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    const std::string name = m_bitmapPrefix + text();
    if (factory != nullptr && factory->exists(name.c_str())) {
        m_bitmap = UIF::getBitmapProvider(name);
        m_bitmap->retain();
        m_bitmap->setTransparentColor(255, 255, 255);
    }
    return m_bitmap;
}

UIF::IUIFTextProvider* CVectorEntryLook::textProvider(const std::string& text)
{
    UIF::CUIFLoadableBitmapProvider* const picture = bitmapProvider();
    if (picture != nullptr && picture->bitmap() != nullptr) {
        return nullptr;
    }
    if (m_text == nullptr && !text.empty()) {
        m_text = new UIF::CUIFSimpleTextProvider(text.c_str(), true);
        m_text->retain();
    }
    return m_text;
}

const char* CVectorEntryLook::helpPage()
{
    if (!m_helpText) {
        const std::string& prefix = m_helpPrefix.empty() ? m_bitmapPrefix : m_helpPrefix;
        m_helpText = prefix.empty() || value() == nullptr ? std::string() : prefix + text();
    }
    return m_helpText->empty() ? nullptr : m_helpText->c_str();
}

}  // namespace UICUtil
