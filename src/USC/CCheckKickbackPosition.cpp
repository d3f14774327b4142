/*
 * Registers the kickback window and forwards its inside flag to the controller. m_windowName
 * doubles as the watching flag: start fills it and stopChecking empties it.
 */
#include "USC/CCheckKickbackPosition.h"

#include "USC/CUpperShaftControl.h"

namespace USC {

CCheckKickbackPosition::~CCheckKickbackPosition()
{
    unregisterWindow(CUpperShaftControl::kKickbackWindow);
}

void CCheckKickbackPosition::start(CUpperShaftControl& control)
{
    m_windowName = CUpperShaftControl::kKickbackWindow;
    m_control = &control;
    registerWindow(m_windowName, 0);
}

void CCheckKickbackPosition::stopChecking()
{
    if (!m_windowName.empty()) {
        unregisterWindow(m_windowName);
    }
    m_windowName.clear();
}

void CCheckKickbackPosition::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    // A report still arriving after stopChecking is ignored, so m_inside keeps its last value.
    if (m_windowName.empty() || message.getWindowName() != m_windowName) {
        return;
    }
    // Stored before the call, so isInside already agrees when the controller reacts.
    m_inside = message.getInWindow();
    if (m_control != nullptr) {
        m_control->onKickbackWindowChanged(m_inside);
    }
}

}  // namespace USC
