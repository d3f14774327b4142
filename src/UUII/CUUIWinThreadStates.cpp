#include "UUII/CUUIWinThreadStates.h"

#include "UUII/CUUIWinThread.h"
#include "UUII/UUIEvents.h"

namespace UUII {

CUUIWinThread_running::CUUIWinThread_running(OMState& parent) : OMState(parent, "running")
{
}

bool CUUIWinThread_running::handle(const OMEvent& event)
{
    auto& behaviour = static_cast<CUUIWinThread::CBehaviour&>(getReactive());
    switch (event.getId()) {
    case evUUIStartWinLoopId:
        behaviour.getThread().takeStart(const_cast<evUUIStartWinLoop&>(static_cast<const evUUIStartWinLoop&>(event)));
        return true;
    case evUUIPrepareTerminateWinLoopId:
        behaviour.getThread().prepareTerminate(static_cast<const evUUIPrepareTerminateWinLoop&>(event).getToken());
        return true;
    case evUUITerminateWinLoopId:
        behaviour.getThread().endKitLoop();
        return true;
    case evUUIPegMessageId:
        behaviour.getThread().takePegMessage(static_cast<const evUUIPegMessage&>(event));
        return true;
    case evUUITerminateWinThreadId:
        behaviour.endBehavior();
        return true;
    case OMTimeoutEventId:
        behaviour.getThread().takeFrameEnd(event);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace UUII
