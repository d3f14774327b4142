#include "MACI/CPrepareModeReceiver.h"

#include "MACI/IModeCmdListener.h"

namespace MACI {

CPrepareModeReceiver::CPrepareModeReceiver(IModeCmdListener& listener, const char* className)
    : m_listener(listener), m_className(className)
{
}

void CPrepareModeReceiver::onMsgMACPrepareModeChange(const CMsgMACPrepareModeChange& message)
{
    m_listener.onModeChangePrepared(message.getRunMode(), message.getSubMode(), message.getToken());
}

}  // namespace MACI
