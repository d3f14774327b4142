/*
 * Compares the last reported test state with the expected one and, failing a match, listens for
 * responses until one matches, the time runs out or the command is cancelled. An owned receiver
 * passes its messages on to onResponse. Every way out of a wait goes through stopWaiting, which
 * detaches that receiver.
 */
#include "SRCI/CCmdSRCCheckTestResponse.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace SRCI {

class CCmdSRCCheckTestResponse::CResponseReceiver : public CMsgSRCTestResponse::CMsgSRCTestResponseReceiver {
public:
    explicit CResponseReceiver(CCmdSRCCheckTestResponse& command) : m_command(command) {}
    void onMsgSRCTestResponse(const CMsgSRCTestResponse& message) override { m_command.onResponse(message); }
    const char* getClassName() const override { return kClassName; }

private:
    CCmdSRCCheckTestResponse& m_command;
};

// Constructor and destructor are defaulted here, not in the header, because the unique_ptr member
// needs the complete CResponseReceiver to delete it.
CCmdSRCCheckTestResponse::CCmdSRCCheckTestResponse() = default;
CCmdSRCCheckTestResponse::~CCmdSRCCheckTestResponse() = default;

void CCmdSRCCheckTestResponse::describe(SERI::ISerContext& context)
{
    // Both optional: a script may rely on the defaults.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Response", m_response, false));
}

void CCmdSRCCheckTestResponse::doExecute()
{
    // Before the first response the last state is 0, so a command expecting 0 succeeds at once.
    if (getLastTestResponse() == m_response) {
        notifySuccessful();
        return;
    }
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    // A later wait of the same command reuses the receiver, since stopWaiting detaches it without
    // deleting it.
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CResponseReceiver>(*this);
    }
    m_receiver->attach();
    // A response delivered between the first look and the attach reached
    // no receiver of ours; the last state still tells of it.
    if (getLastTestResponse() == m_response) {
        stopWaiting();
        notifySuccessful();
        return;
    }
    // A negative limit starts no timer, so a matching response or a cancel has to end the wait.
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdSRCCheckTestResponse::onTimeout()
{
    stopWaiting();
    notifyFailed();
}

void CCmdSRCCheckTestResponse::onResponse(const CMsgSRCTestResponse& message)
{
    // Expecting 3 (passed), a 1 (running) is ignored and the receiver stays attached.
    if (!isRunning() || static_cast<std::int32_t>(message.getResponse()) != m_response) {
        return;
    }
    stopWaiting();
    stopTimeout();
    notifySuccessful();
}

void CCmdSRCCheckTestResponse::onCancel()
{
    stopWaiting();
}

void CCmdSRCCheckTestResponse::stopWaiting()
{
    // Null as long as the command never had to wait.
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
}

}  // namespace SRCI
