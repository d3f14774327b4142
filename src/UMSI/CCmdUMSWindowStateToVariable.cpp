#include "UMSI/CCmdUMSWindowStateToVariable.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UMSI {

class CCmdUMSWindowStateToVariable::CPositionWindowReachedReceiver final
    : public CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    explicit CPositionWindowReachedReceiver(CCmdUMSWindowStateToVariable& command) : m_command(command) {}
    void onMsgUMSPositionWindowReached(const CMsgUMSPositionWindowReached& message) override
    {
        m_command.onWindowReached(message);
    }

private:
    CCmdUMSWindowStateToVariable& m_command;
};

CCmdUMSWindowStateToVariable::CCmdUMSWindowStateToVariable() = default;

CCmdUMSWindowStateToVariable::~CCmdUMSWindowStateToVariable() = default;

void CCmdUMSWindowStateToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UpdatePermanently", m_updatePermanently));
}

void CCmdUMSWindowStateToVariable::doExecute()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CPositionWindowReachedReceiver>(*this);
    }
    m_receiver->registerWindow(m_windowName, 0);
}

void CCmdUMSWindowStateToVariable::onWindowReached(const CMsgUMSPositionWindowReached& message)
{
    if (CMDI::CCmdSession* session = getSession()) {
        if (CMDI::CCmdSession::CVariableContext* variables = session->getVariableContext(true)) {
            variables->setVariable(m_variable, message.getInWindow() ? 1.0 : 0.0);
        }
    }
    if (isRunning()) {
        if (!m_updatePermanently) {
            m_receiver->unregisterWindow(m_windowName);
        }
        notifySuccessful();
    }
}

void CCmdUMSWindowStateToVariable::onCancel()
{
    if (m_receiver != nullptr) {
        if (m_updatePermanently) {
            m_receiver->unregisterWindow(m_windowName);
        }
        m_receiver.reset();
    }
}

}  // namespace UMSI
