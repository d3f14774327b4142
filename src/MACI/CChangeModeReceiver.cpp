/*
 * Turns refusal and announcement messages into plain calls on the listener, passing the run mode
 * and sub-mode on unfiltered; the listener is kept by reference and must outlive the receiver.
 */
#include "MACI/CChangeModeReceiver.h"

#include "MACI/IModeCmdListener.h"

namespace MACI {

CChangeModeReceiver::CChangeModeReceiver(IModeCmdListener& listener, const char* className)
    : m_listener(listener), m_className(className)
{
}

void CChangeModeReceiver::onMsgMACRequestedSystemModeNotSet(const CMsgMACRequestedSystemModeNotSet& message)
{
    m_listener.onModeRefused(message.getRunMode(), message.getSubMode());
}

void CChangeModeReceiver::onMsgMACSystemModeChanged(const CMsgMACSystemModeChanged& message)
{
    m_listener.onModeChanged(message.getRunMode(), message.getSubMode());
}

}  // namespace MACI
