#include "UMS/CDisableStartManager.h"

#include <cstdint>

namespace UMS {

void CDisableStartManager::onMsgUMSDisableStart(const UMSI::CMsgUMSDisableStart& message)
{
    m_startDisabled = message.getSet();
    if (m_startDisabled) {
        sendMsgUMSDisableStartResult(m_startInProgress ? 1 : 0, static_cast<std::int32_t>(message.getSequenceNumber()));
    }
}

bool CDisableStartManager::isStartDisabled()
{
    if (!m_startDisabled) {
        m_startInProgress = true;
    }
    return m_startDisabled;
}

}  // namespace UMS
