#include "KICI/CCmdKICCheckLEDState.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace KICI {

void CCmdKICCheckLEDState::CLEDStateReceiver::onMsgKICActivateLED(const CMsgKICActivateLED& message)
{
    m_command.onLEDState(message.getLEDID(), message.getActivate());
}

CCmdKICCheckLEDState::CCmdKICCheckLEDState() = default;

CCmdKICCheckLEDState::~CCmdKICCheckLEDState() = default;

void CCmdKICCheckLEDState::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("LEDID", m_ledId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Activated", m_activated));
}

void CCmdKICCheckLEDState::doExecute()
{
    // Listening before the state is read: a change in between is read or heard.
    if (m_timeoutMs != 0 && m_receiver == nullptr) {
        m_receiver = std::make_unique<CLEDStateReceiver>(*this);
    }
    if (m_ledId != kAnyLED) {
        bool activated = false;
        CMsgKICActivateLED::getLEDState(m_ledId, activated);
        if (activated == m_activated) {
            notifySuccessful();
            return;
        }
    }
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdKICCheckLEDState::onLEDState(std::int32_t ledId, bool activated)
{
    if (isRunning() && (m_ledId == kAnyLED || (ledId == m_ledId && activated == m_activated))) {
        notifySuccessful();
    }
}

}  // namespace KICI
