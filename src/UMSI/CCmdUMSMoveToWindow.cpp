/*
 * Requests a move to a named window and stays running until the result of that very move arrives
 * or the time runs out. The receiver hands each result message to the command, which picks its own
 * by the id the send returned.
 */
#include "UMSI/CCmdUMSMoveToWindow.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UMSI {

namespace {

constexpr std::int32_t kShortestTimeoutMs = 10;

}  // namespace

class CCmdUMSMoveToWindow::CMoveToWindowReceiver final : public CMsgUMSResult::CMsgUMSResultReceiver {
public:
    explicit CMoveToWindowReceiver(CCmdUMSMoveToWindow& command) : m_command(command) {}
    void onMsgUMSResult(const CMsgUMSResult& message) override { m_command.onResult(message); }

private:
    CCmdUMSMoveToWindow& m_command;
};

CCmdUMSMoveToWindow::CCmdUMSMoveToWindow() = default;

CCmdUMSMoveToWindow::~CCmdUMSMoveToWindow() = default;

void CCmdUMSMoveToWindow::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SoftStop", m_softStop));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Direction", m_direction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Rotations", m_rotations));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Speed", m_speed));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

void CCmdUMSMoveToWindow::doExecute()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CMoveToWindowReceiver>(*this);
    }
    // Attached before the request goes out, so that a quick result finds the receiver listening.
    m_receiver->attach();
    m_lastMove =
        static_cast<std::int32_t>(sendMsgUMSMoveToWindow(m_windowName, m_softStop, m_direction, m_rotations, m_speed));
    // Zero becomes 10 ms here rather than an endless wait; a negative value starts no timer.
    if (m_timeoutMs == 0) {
        m_timeoutMs = kShortestTimeoutMs;
    }
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdUMSMoveToWindow::onResult(const CMsgUMSResult& message)
{
    // Results of other moves arrive here too and must not end this command.
    if (!isRunning() || message.getId() != m_lastMove) {
        return;
    }
    // State 0 succeeds and -1 fails; with any other state the command keeps waiting.
    if (message.getState() == 0) {
        m_receiver->detach();
        notifySuccessful();
    } else if (message.getState() == -1) {
        m_receiver->detach();
        notifyFailed();
    }
}

void CCmdUMSMoveToWindow::onTimeout()
{
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
    if (isRunning()) {
        notifyFailed();
    }
}

}  // namespace UMSI
