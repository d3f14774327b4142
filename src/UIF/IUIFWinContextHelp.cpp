/*
 * Holds the chosen help page in a pair of counted models: setting a page stores its name, notifies
 * the help model's observers and then sets the shown value to 1. The help model makes its bitmap
 * and text from that name only when asked.
 */
#include "UIF/IUIFWinContextHelp.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

namespace UIF {

IUIFWinContextHelp::CModelHelp::~CModelHelp()
{
    if (m_bitmapProvider != nullptr) {
        m_bitmapProvider->release();
    }
    if (m_textProvider != nullptr) {
        m_textProvider->release();
    }
}

IUIFBitmapProvider* IUIFWinContextHelp::CModelHelp::bitmapProvider()
{
    // A lookup that gave null is not remembered, so the next call tries again.
    if (m_bitmapProvider == nullptr && m_pageName != nullptr && *m_pageName != '\0') {
        m_bitmapProvider = getBitmapProvider(m_pageName);
        if (m_bitmapProvider != nullptr) {
            m_bitmapProvider->retain();
        }
    }
    return m_bitmapProvider;
}

IUIFTextProvider* IUIFWinContextHelp::CModelHelp::textProvider()
{
    // The previous copy is let go first, so a caller that needs it beyond the next call must
    // retain it.
    if (m_textProvider != nullptr) {
        m_textProvider->release();
        m_textProvider = nullptr;
    }
    if (m_pageName == nullptr || *m_pageName == '\0') {
        return nullptr;
    }
    m_textProvider = new CUIFSimpleTextProvider(m_pageName, true);
    m_textProvider->retain();
    return m_textProvider;
}

IUIFWinContextHelp::IUIFWinContextHelp() : m_helpModel(new CModelHelp), m_helpShownModel(new CUIFDefaultValueModel)
{
    m_helpModel->retain();
    m_helpShownModel->retain();
}

IUIFWinContextHelp::~IUIFWinContextHelp()
{
    m_helpShownModel->release();
    m_helpModel->release();
}

void IUIFWinContextHelp::setHelpPage(const char* page)
{
    m_helpModel->setPageName(page);
    // A panel bound to the help model shows the page.
    m_helpModel->notifyObservers();
    m_helpShownModel->setValue(1.0f);
}

}  // namespace UIF
