#include "KICI/CCmdKICCheckKeyState.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace KICI {

void CCmdKICCheckKeyState::CKeyStateReceiver::onMsgKICKeyStateChanged(const CMsgKICKeyStateChanged& message)
{
    m_command.onKeyState(message.getKeyCode(), message.getKeyPressed());
}

CCmdKICCheckKeyState::CCmdKICCheckKeyState() = default;

// The receiver leaves every key code when it goes.
CCmdKICCheckKeyState::~CCmdKICCheckKeyState() = default;

void CCmdKICCheckKeyState::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("KeyCode", m_keyCode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("KeyPressed", m_keyPressed));
}

void CCmdKICCheckKeyState::doExecute()
{
    if (m_timeoutMs == 0) {
        if (CMsgKICKeyStateChanged::isKeyPressed(m_keyCode) == m_keyPressed) {
            notifySuccessful();
        } else {
            notifyFailed();
        }
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CKeyStateReceiver>(*this);
    }
    // Subscribed before the state is read: a change that comes in between
    // is in the state read or reaches the receiver, never lost between both.
    m_receiver->subscribeKey(m_keyCode, true);
    if (CMsgKICKeyStateChanged::isKeyPressed(m_keyCode) == m_keyPressed) {
        m_receiver->subscribeKey(m_keyCode, false);
        notifySuccessful();
        return;
    }
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdKICCheckKeyState::onKeyState(std::int32_t keyCode, bool pressed)
{
    if (!isRunning() || keyCode != m_keyCode || pressed != m_keyPressed) {
        return;
    }
    m_receiver->subscribeKey(m_keyCode, false);
    notifySuccessful();
}

void CCmdKICCheckKeyState::onCancel()
{
    if (m_receiver != nullptr) {
        m_receiver->subscribeKey(m_keyCode, false);
    }
}

void CCmdKICCheckKeyState::onTimeout()
{
    if (m_receiver != nullptr) {
        m_receiver->subscribeKey(m_keyCode, false);
    }
    notifyFailed();
}

}  // namespace KICI
