/*
 * Opens a message box from a script and turns the user's answer into the command's outcome.
 * Executing sends the show message and keeps the returned number; the nested receiver then passes
 * results to the command, which picks out its own box and compares the answer with the requested
 * one.
 */
#include "UICI/CCmdUICMessageBox.h"

#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "oxf/OMThread.h"

namespace UICI {

class CCmdUICMessageBox::CReceiver : public CMsgUICMessageBoxResult::CMsgUICMessageBoxResultReceiver {
public:
    explicit CReceiver(CCmdUICMessageBox& command) : m_command(command) {}
    void onMsgUICMessageBoxResult(const CMsgUICMessageBoxResult& message) override
    {
        m_command.onMsgUICMessageBoxResult(message);
    }
    const char* getClassName() const override { return kClassName; }

private:
    CCmdUICMessageBox& m_command;
};

CCmdUICMessageBox::CCmdUICMessageBox() = default;

CCmdUICMessageBox::~CCmdUICMessageBox() = default;

void CCmdUICMessageBox::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("BoxType", m_boxType));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Text", m_text));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("RequestedResult", m_requestedResult));
}

void CCmdUICMessageBox::onAttached()
{
    const CMDI::CCmdSession* session = getSession();
    // Makes the receiver early only on the session's own thread; in other cases doExecute makes
    // it.
    if (session != nullptr && session->getThread() == OMThread::getCurrentThread()) {
        makeReceiver();
    }
}

void CCmdUICMessageBox::makeReceiver()
{
    // Both callers may get here for one command, so an existing receiver is kept.
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CReceiver>(*this);
    }
}

void CCmdUICMessageBox::doExecute()
{
    makeReceiver();
    m_boxId = sendMsgUICMessageBoxShow(m_boxType, m_text);
}

// Example of the id match: box 4294967295 arrives as -1, and the cast restores 4294967295, so it
// equals the kept id.
void CCmdUICMessageBox::onMsgUICMessageBoxResult(const CMsgUICMessageBoxResult& message)
{
    // The id travels as a signed 32-bit number: its bits are the box's sequence number.
    if (!isRunning() || static_cast<std::uint32_t>(message.getBoxId()) != m_boxId) {
        return;
    }
    if (message.getResult() == m_requestedResult) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace UICI
