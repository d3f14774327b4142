#include "UICI/CCmdUICInput.h"

#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "oxf/OMThread.h"

namespace UICI {

class CCmdUICInput::CReceiver : public CMsgUICInput::CMsgUICInputReceiver {
public:
    explicit CReceiver(CCmdUICInput& command) : m_command(command) {}
    void onMsgUICInput(const CMsgUICInput& message) override { m_command.onMsgUICInput(message); }
    const char* getClassName() const override { return kClassName; }

private:
    CCmdUICInput& m_command;
};

CCmdUICInput::CCmdUICInput() = default;

CCmdUICInput::~CCmdUICInput() = default;

void CCmdUICInput::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Text", m_text));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("WaitForInput", m_waitForInput));
}

void CCmdUICInput::onAttached()
{
    const CMDI::CCmdSession* session = getSession();
    if (session != nullptr && session->getThread() == OMThread::getCurrentThread()) {
        makeReceiver();
    }
}

void CCmdUICInput::makeReceiver()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CReceiver>(*this);
    }
}

void CCmdUICInput::doExecute()
{
    makeReceiver();
    if (m_waitForInput) {
        return;
    }
    if (m_lastInput == m_text) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdUICInput::onMsgUICInput(const CMsgUICInput& message)
{
    if (m_waitForInput && isRunning()) {
        if (message.getText() == m_text) {
            notifySuccessful();
        } else {
            notifyFailed();
        }
        return;
    }
    m_lastInput = message.getText();
}

}  // namespace UICI
