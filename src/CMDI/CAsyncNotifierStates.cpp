/*
 * Turns a command's report event into the matching call on the callback object, at the moment the
 * notifier's thread takes the event and not when the report is made.
 */
#include "CMDI/CAsyncNotifierStates.h"

#include "CMDI/CMDIEvents.h"
#include "CMDI/ICmdCB.h"

namespace CMDI {

CAsyncNotifier_running::CAsyncNotifier_running(OMState& parent, ICmdCB& callback)
    : OMState(parent, "running"), m_callback(callback)
{
}

bool CAsyncNotifier_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evCMDINotifySuccessfulId:
        m_callback.onCommandSuccessful();
        return true;
    case evCMDINotifyFailedId:
        m_callback.onCommandFailed();
        return true;
    // Events other than the two reports are left to the base state.
    default:
        return OMState::handle(event);
    }
}

}  // namespace CMDI
