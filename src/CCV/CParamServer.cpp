/*
 * Mirrors a bool parameter as a condition item and can hold a violation back behind a one-shot
 * timer. The constructor publishes the first state without that delay; afterwards parameter
 * messages and the timer each read the parameter afresh. A violation message runs the other way
 * and requests the expected value.
 */
#include "CCV/CParamServer.h"

#include "CCV/ParameterValues.h"

namespace CCV {

CParamServer::CParamServer(std::int32_t parameterId, bool expected, std::int32_t itemId, std::uint32_t delayMs)
    : m_parameterId(parameterId), m_expected(expected), m_itemId(itemId), m_delayMs(delayMs)
{
    setListening(m_parameterId, true);
    sendMsgCCVConditionItemStateChanged(m_itemId, isFulfilled(), false);
}

CParamServer::~CParamServer()
{
    stopTimer();
}

bool CParamServer::isFulfilled() const
{
    bool value = false;
    // A parameter that cannot be read counts as unfulfilled, even when false is expected.
    return readBoolParameter(m_parameterId, value) && value == m_expected;
}

void CParamServer::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    if (isFulfilled()) {
        sendMsgCCVConditionItemStateChanged(m_itemId, true, false);
        return;
    }
    if (m_delayMs == 0) {
        sendMsgCCVConditionItemStateChanged(m_itemId, false, false);
        return;
    }
    // A pending timer is not restarted, so repeated wrong values cannot keep postponing the
    // violation.
    if (!m_timerPending) {
        m_timerPending = startTimerOnce(m_delayMs);
        if (!m_timerPending) {
            // Without its timer the delay cannot pass: the violation is
            // published now rather than never, so the gate closes.
            sendMsgCCVConditionItemStateChanged(m_itemId, false, false);
        }
    }
}

void CParamServer::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    m_timerPending = false;
    // The value may have been corrected while the timer ran; then nothing is left to announce.
    if (!isFulfilled()) {
        sendMsgCCVConditionItemStateChanged(m_itemId, false, false);
    }
}

void CParamServer::onMsgCCVConditionItemViolated(const CCVI::CMsgCCVConditionItemViolated& message)
{
    if (message.getItemId() != m_itemId || PARI::countChangeParameterReceivers(m_parameterId) == 0) {
        return;
    }
    sendMsgPARChangeParameter(m_parameterId, m_expected);
}

}  // namespace CCV
