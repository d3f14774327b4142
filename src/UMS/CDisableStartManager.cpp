/*
 * Answers each start ban with whether a start is in progress, and answers the bans still held
 * again with 0 once that start ends.
 */
#include "UMS/CDisableStartManager.h"

#include <utility>

namespace UMS {

void CDisableStartManager::onMsgUMSDisableStart(const UMSI::CMsgUMSDisableStart& message)
{
    m_startDisabled = message.getSet();
    if (!m_startDisabled) {
        // The last ban is lifted: nobody waits for an answer any more.
        m_waitingBans.clear();
        return;
    }
    const auto id = static_cast<std::int32_t>(message.getSequenceNumber());
    sendMsgUMSDisableStartResult(m_startInProgress ? 1 : 0, id);
    if (m_startInProgress) {
        m_waitingBans.push_back(id);
    }
}

bool CDisableStartManager::isStartDisabled()
{
    if (!m_startDisabled) {
        m_startInProgress = true;
    }
    return m_startDisabled;
}

void CDisableStartManager::clearStartInProgress()
{
    m_startInProgress = false;
    // The list is moved out before the sends, so a lifting handled meanwhile can clear the member
    // without upsetting this loop.
    for (const std::int32_t id : std::exchange(m_waitingBans, {})) {
        sendMsgUMSDisableStartResult(0, id);
    }
}

}  // namespace UMS
