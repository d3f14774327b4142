/*
 * Holds the welcome window's status and text and reports changes through two separate models, so
 * observers of one are not woken for the other. setAppStatus and setWelcomeText both write
 * m_status, and both store the new value before notifying, because the status model reads it back
 * from the window.
 */
#include "UICUtil/IUIWinWelcome.h"

#include "UICUtil/CUIActionEnterInitialMode.h"

#include <cstring>

namespace UICUtil {

IUIWinWelcome::IUIWinWelcome()
    : m_statusModel(new CModelAppStatus(*this)),
      m_textModel(new UIF::CUIFModel()),
      m_enterInitialMode(new CUIActionEnterInitialMode())
{
    // One reference to each object is held from here until the destructor releases them in reverse
    // order.
    m_statusModel->retain();
    m_textModel->retain();
    m_enterInitialMode->retain();
}

IUIWinWelcome::~IUIWinWelcome()
{
    m_enterInitialMode->release();
    m_textModel->release();
    m_statusModel->release();
}

void IUIWinWelcome::setAppStatus(std::int32_t status)
{
    if (status == m_status) {
        return;
    }
    // The debug sequence, once shown, is left only for the start.
    if (m_status == kStatusDebug && (status == kStatusStarting || status == kStatusWelcome)) {
        return;
    }
    m_status = status;
    m_statusModel->notifyObservers();
}

void IUIWinWelcome::setWelcomeText(const char* text)
{
    if (text != nullptr) {
        // strnlen stops at the terminator or after 99 characters, so a longer text is cut, not
        // refused.
        m_text.assign(text, ::strnlen(text, kMaxTextLength));
        // Compares the kept text; repeating the keyword while status 4 is shown does not notify
        // the status observers again.
        if (m_text == kDebugKeyword && m_status != kStatusDebug) {
            m_status = kStatusDebug;
            m_statusModel->notifyObservers();
        }
    }
    m_textModel->notifyObservers();
}

UICI::IUIAction* IUIWinWelcome::enterInitialModeAction() const
{
    return m_enterInitialMode;
}

}  // namespace UICUtil
