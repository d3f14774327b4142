/*
 * Passes each announced mode pair to the listener unfiltered; the listener is kept by reference
 * and must outlive the receiver.
 */
#include "MACI/CCheckModeReceiver.h"

#include "MACI/IModeCmdListener.h"

namespace MACI {

CCheckModeReceiver::CCheckModeReceiver(IModeCmdListener& listener, const char* className)
    : m_listener(listener), m_className(className)
{
}

void CCheckModeReceiver::onMsgMACSystemModeChanged(const CMsgMACSystemModeChanged& message)
{
    m_listener.onModeChanged(message.getRunMode(), message.getSubMode());
}

}  // namespace MACI
