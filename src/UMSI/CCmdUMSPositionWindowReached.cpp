/*
 * Waits for a window report that matches the wanted state, through a receiver made by the first
 * execution and kept for later runs. Registering the window brings the reports and onWindowReached
 * judges them. Every ending except a cancel goes through end, which unregisters the window before
 * it reports the result.
 */
#include "UMSI/CCmdUMSPositionWindowReached.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UMSI {

class CCmdUMSPositionWindowReached::CPositionWindowReachedReceiver final
    : public CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    explicit CPositionWindowReachedReceiver(CCmdUMSPositionWindowReached& command) : m_command(command) {}
    void onMsgUMSPositionWindowReached(const CMsgUMSPositionWindowReached& message) override
    {
        m_command.onWindowReached(message);
    }

private:
    CCmdUMSPositionWindowReached& m_command;
};

CCmdUMSPositionWindowReached::CCmdUMSPositionWindowReached() = default;

CCmdUMSPositionWindowReached::~CCmdUMSPositionWindowReached() = default;

void CCmdUMSPositionWindowReached::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("InWindow", m_inWindow));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Direction", m_direction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

void CCmdUMSPositionWindowReached::doExecute()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CPositionWindowReachedReceiver>(*this);
    }
    m_receiver->registerWindow(m_windowName, 0);
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdUMSPositionWindowReached::onWindowReached(const CMsgUMSPositionWindowReached& message)
{
    // A report that arrives after the end is dropped, so the result is given once.
    if (!isRunning()) {
        return;
    }
    // With InWindow true and Direction 0 a report of true matches whatever its direction; with
    // Direction 1 a report of true and direction 2 does not.
    const bool matches =
        message.getInWindow() == m_inWindow && (m_direction == 0 || message.getDirection() == m_direction);
    if (matches) {
        end(true);
    } else if (m_timeoutMs == 0) {
        // Only zero fails here; with 500 or -1 the window stays registered and the next report is
        // judged.
        end(false);
    }
}

void CCmdUMSPositionWindowReached::onTimeout()
{
    end(false);
}

void CCmdUMSPositionWindowReached::end(bool successful)
{
    if (m_receiver != nullptr) {
        m_receiver->unregisterWindow(m_windowName);
    }
    if (successful) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace UMSI
