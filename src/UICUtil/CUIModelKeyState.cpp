/*
 * Ties a model to one key: the constructor looks it up and subscribes, messages for it update the
 * pressed state, and the destructor unsubscribes. Without a key the model stays inert, since
 * m_keyFound remains false.
 */
#include "UICUtil/CUIModelKeyState.h"

#include "VFM/CKeyCodeHandler.h"
#include "VFM/CKeyCodeMap.h"

namespace UICUtil {

CUIModelKeyState* CUIModelKeyState::CUIModelKeyStateFactory::createKeyStateModel(std::int32_t function)
{
    return new CUIModelKeyState(function);
}

bool CUIModelKeyState::CUIModelKeyStateFactory::attachThread(OMThread* thread)
{
    m_thread = thread;
    return thread != nullptr;
}

void CUIModelKeyState::CUIModelKeyStateFactory::terminate()
{
    // The factory must have been made with new and must not be touched after this call.
    delete this;
}

CUIModelKeyState::CUIModelKeyState(std::int32_t function)
{
    const VFM::CKeyCodeMapEntry* const entry = VFM::CKeyCodeMap::getInstance().findEntry(function);
    if (entry == nullptr || entry->getKeyCodes().empty()) {
        return;
    }
    m_keyCode = entry->getKeyCodes().front();
    m_keyFound = true;
    subscribeKey(m_keyCode, true);
}

CUIModelKeyState::~CUIModelKeyState()
{
    // Undoes only a subscription that was made; without a key, m_keyCode is just its initial 0.
    if (m_keyFound) {
        subscribeKey(m_keyCode, false);
    }
}

void CUIModelKeyState::onMsgKICKeyStateChanged(const KICI::CMsgKICKeyStateChanged& message)
{
    if (!m_keyFound || message.getKeyCode() != m_keyCode) {
        return;
    }
    m_pressed = message.getKeyPressed();
    VFM::CKeyCodeHandler::requestAudioFeedback(m_pressed);
    notifyObservers();
}

}  // namespace UICUtil
