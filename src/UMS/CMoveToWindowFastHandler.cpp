#include "UMS/CMoveToWindowFastHandler.h"

namespace UMS {

CMoveToWindowFastHandler::CMoveToWindowFastHandler()
{
    UMSI::CMsgUMSResult::CMsgUMSResultReceiver::detach();
}

void CMoveToWindowFastHandler::onMsgUMSMoveToWindowFast(const UMSI::CMsgUMSMoveToWindowFast& message)
{
    if (m_request.has_value()) {
        unregisterWindow(m_request->decelerationWindowName);
        m_request.reset();
    }
    m_request = SRequest{message.getWindowName(),       message.getSoftStop(), message.getDirection(),
                         message.getRotations(),        message.getSpeed(),    message.getDecelerationWindowName(),
                         message.getDecelerationSpeed()};
    m_started = false;
    registerWindow(m_request->decelerationWindowName, 0);
}

void CMoveToWindowFastHandler::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    if (!m_request.has_value() || message.getWindowName() != m_request->decelerationWindowName) {
        return;
    }
    if (!m_started) {
        // The first report is the window's state at the registration: the
        // endless run begins.
        UMSI::CMsgUMSResult::CMsgUMSResultReceiver::attach();
        m_remainingEntries = m_request->rotations;
        m_lastId =
            static_cast<std::int32_t>(sendMsgUMSMoveToWindow("", true, m_request->direction, 0, m_request->speed));
        m_started = true;
        return;
    }
    if (!message.getInWindow()) {
        return;
    }
    if (m_remainingEntries > 0) {
        --m_remainingEntries;
        if (m_remainingEntries > 0) {
            return;
        }
    }
    sendFinal();
}

void CMoveToWindowFastHandler::onMsgUMSResult(const UMSI::CMsgUMSResult& message)
{
    if (!m_started || !m_request.has_value()) {
        return;
    }
    const bool own = message.getId() == m_lastId;
    if ((own && message.getState() == 0) || (!own && (message.getState() == 0 || message.getState() == 1))) {
        end();
    }
}

void CMoveToWindowFastHandler::sendFinal()
{
    m_lastId = static_cast<std::int32_t>(sendMsgUMSMoveToWindow(m_request->windowName, m_request->softStop,
                                                                m_request->direction, 0, m_request->decelerationSpeed));
}

void CMoveToWindowFastHandler::end()
{
    unregisterWindow(m_request->decelerationWindowName);
    m_request.reset();
    UMSI::CMsgUMSResult::CMsgUMSResultReceiver::detach();
}

}  // namespace UMS
