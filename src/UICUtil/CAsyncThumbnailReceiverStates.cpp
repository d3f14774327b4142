/*
 * Routes the result event, which arrives on the receiver's thread, to the owner's `apply`.
 */
#include "UICUtil/CAsyncThumbnailReceiverStates.h"

#include "UICUtil/CAsyncThumbnailReceiver.h"
#include "UICUtil/UICUtilEventIds.h"

namespace UICUtil {

CAsyncThumbnailReceiver_running::CAsyncThumbnailReceiver_running(CAsyncThumbnailReceiver& owner, OMState& parent)
    : OMOwnedState(owner, parent, "running")
{
}

// Returning true marks the event as consumed; other ids get the base state's answer.
bool CAsyncThumbnailReceiver_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilThumbnailLoadedId:
        m_owner.apply(event);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace UICUtil
