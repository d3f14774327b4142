/*
 * Turns the value of one parameter into a text, a bitmap and a help page, each worked out when
 * first asked for and then kept. The getters share one reading of the value as text, and a change
 * message throws the kept results away before the observers hear of it. Text and bitmap are held
 * by a counted reference until then.
 */
#include "UICUtil/CModelParamToBitmap.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <utility>

namespace UICUtil {

using CModelParamToBitmap = CUIBitmapStreamFactory::CModelParamToBitmap;

// Without a help prefix the copy is taken from m_bitmapBase, not from the argument, which has been
// moved from by then. This relies on m_bitmapBase being declared before m_helpPrefix.
CModelParamToBitmap::CModelParamToBitmap(std::int32_t parameterId, std::string bitmapBase, const char* helpPrefix)
    : m_parameterId(parameterId),
      m_bitmapBase(std::move(bitmapBase)),
      m_helpPrefix(helpPrefix != nullptr ? std::string(helpPrefix) : m_bitmapBase)
{
    setListening(m_parameterId, true);
}

CModelParamToBitmap::~CModelParamToBitmap()
{
    setListening(m_parameterId, false);
    dropResults();
}

std::string CModelParamToBitmap::currentText() const
{
    const PARI::CParameterRef parameter = PARI::getParameter(m_parameterId);
    if (!PARI::isParameterValueSet(parameter)) {
        return {};
    }
    const PARI::CVariant* value = parameter->getValue();
    return value->isString() ? value->getString() : value->toString();
}

void CModelParamToBitmap::dropResults()
{
    if (m_text != nullptr) {
        m_text->release();
        m_text = nullptr;
    }
    if (m_bitmap != nullptr) {
        m_bitmap->release();
        m_bitmap = nullptr;
    }
    m_helpPage.reset();
    // Clearing the flag also forgets a failed search, so the new value gets its own.
    m_bitmapLooked = false;
}

UIF::IUIFTextProvider* CModelParamToBitmap::textProvider()
{
    if (m_text == nullptr) {
        const std::string text = currentText();
        // An empty text is not remembered: the next call reads the parameter again.
        if (text.empty()) {
            return nullptr;
        }
        m_text = new UIF::CUIFSimpleTextProvider(text.c_str(), true);
        m_text->retain();
    }
    return m_text;
}

UIF::IUIFBitmapProvider* CModelParamToBitmap::bitmapProvider()
{
    if (!m_bitmapLooked) {
        // Set before the search, so that a miss is remembered too and the factory is not asked
        // again at every draw.
        m_bitmapLooked = true;
        const std::string text = currentText();
        UIF::IUIFBitmapStreamFactory* factory = UIF::bitmapStreamFactory();
        const std::string name = m_bitmapBase + text;
        if (!text.empty() && factory != nullptr && factory->exists(name.c_str())) {
            m_bitmap = UIF::getBitmapProvider(name);
            m_bitmap->retain();
            m_bitmap->setTransparentColor(255, 255, 255);
        }
    }
    return m_bitmap;
}

const char* CModelParamToBitmap::helpPage()
{
    if (!m_helpPage) {
        const std::string text = currentText();
        // A stored empty string means "looked, no page"; an unset optional means "not looked yet".
        m_helpPage = text.empty() ? std::string() : m_helpPrefix + text;
    }
    return m_helpPage->empty() ? nullptr : m_helpPage->c_str();
}

bool CModelParamToBitmap::isVisible()
{
    return !currentText().empty();
}

bool CModelParamToBitmap::hasNoBitmap()
{
    return bitmapProvider() == nullptr;
}

bool CModelParamToBitmap::isModified()
{
    const PARI::CParameterRef parameter = PARI::getParameter(m_parameterId);
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CVariant* value = parameter->getValue();
    const PARI::CVariant* stored = parameter->getValue(PARI::kLayerDefault, false);
    return value->isString() && stored != nullptr && stored->isString() && value->getString() != stored->getString();
}

void CModelParamToBitmap::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    // Dropped first, because an observer may ask for the results again during the notification.
    dropResults();
    notifyObservers();
}

}  // namespace UICUtil
