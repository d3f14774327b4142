/*
 * Switches the safety-circuit clock by set messages and remembers a request, so that repeated
 * requestClock calls send it once.
 */
#include "UMS/CUSSControl.h"

#include "USSI/CMsgUSSState.h"

namespace UMS {

bool CUSSControl::requestClock(bool keep)
{
    if (!USSI::CMsgUSSState::lastActive()) {
        sendMsgUSSSet(false);
        m_clockRequested = false;
        m_keep = false;
        return false;
    }
    m_keep = keep;
    if (!m_clockRequested) {
        sendMsgUSSSet(true);
        m_clockRequested = true;
    }
    return true;
}

void CUSSControl::releaseClock()
{
    // Stays set after this call; the next requestClock replaces it.
    if (m_keep) {
        return;
    }
    sendMsgUSSSet(false);
    m_clockRequested = false;
}

}  // namespace UMS
