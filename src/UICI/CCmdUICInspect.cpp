/*
 * Asks a numbered question and ends the script command on the answer that echoes the number. The
 * nested receiver passes incoming answers to the command, which drops those with another number.
 */
#include "UICI/CCmdUICInspect.h"

#include "CMDI/CCmdSession.h"
#include "oxf/OMThread.h"

#include <atomic>

namespace UICI {

class CCmdUICInspect::CReceiver : public CMsgUICInspected::CMsgUICInspectedReceiver {
public:
    explicit CReceiver(CCmdUICInspect& command) : m_command(command) {}
    void onMsgUICInspected(const CMsgUICInspected& message) override { m_command.onMsgUICInspected(message); }
    const char* getClassName() const override { return m_command.m_className; }

private:
    CCmdUICInspect& m_command;
};

CCmdUICInspect::CCmdUICInspect(std::int32_t what, const char* className) : m_what(what), m_className(className)
{
}

CCmdUICInspect::~CCmdUICInspect() = default;

void CCmdUICInspect::onAttached()
{
    const CMDI::CCmdSession* session = getSession();
    // Attaching on another thread makes no receiver here; doExecute then makes it.
    if (session != nullptr && session->getThread() == OMThread::getCurrentThread()) {
        makeReceiver();
    }
}

void CCmdUICInspect::makeReceiver()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CReceiver>(*this);
    }
}

void CCmdUICInspect::doExecute()
{
    // One counter serves the commands of all derived classes, so two running together wait for
    // different numbers, such as 1 and 2.
    static std::atomic<std::uint32_t> s_requests{0};
    // The receiver comes before the question, or a quick answer could be missed.
    makeReceiver();
    m_request = ++s_requests;
    if (sendMsgUICInspect(m_what, m_name, m_request) == 0) {
        notifyFailed();
    }
}

void CCmdUICInspect::onMsgUICInspected(const CMsgUICInspected& message)
{
    if (!isRunning() || message.getRequest() != m_request) {
        return;
    }
    if (message.isFound()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace UICI
