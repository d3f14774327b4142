#include "KICI/CCmdKICLEDStateToVariable.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace KICI {

void CCmdKICLEDStateToVariable::CLEDStateReceiver::onMsgKICActivateLED(const CMsgKICActivateLED& message)
{
    m_command.onLEDState(message.getLEDID(), message.getActivate());
}

CCmdKICLEDStateToVariable::CCmdKICLEDStateToVariable() = default;

CCmdKICLEDStateToVariable::~CCmdKICLEDStateToVariable() = default;

void CCmdKICLEDStateToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("LEDID", m_ledId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UpdatePermanently", m_updatePermanently));
}

void CCmdKICLEDStateToVariable::doExecute()
{
    // Listening before the state is read: a change in between is read or heard.
    if (m_updatePermanently && m_receiver == nullptr) {
        m_receiver = std::make_unique<CLEDStateReceiver>(*this);
    }
    bool activated = false;
    CMsgKICActivateLED::getLEDState(m_ledId, activated);
    store(activated);
    notifySuccessful();
}

void CCmdKICLEDStateToVariable::onLEDState(std::int32_t ledId, bool activated)
{
    if (ledId == m_ledId) {
        store(activated);
    }
}

void CCmdKICLEDStateToVariable::store(bool activated)
{
    if (CMDI::CCmdSession* session = getSession(); session != nullptr) {
        session->getVariableContext(true)->setVariable(m_variable, activated ? 1.0 : 0.0);
    }
}

}  // namespace KICI
