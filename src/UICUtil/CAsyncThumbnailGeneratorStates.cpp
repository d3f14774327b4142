/*
 * Routes the load event, which arrives on the generator's thread, to the owner's `serve`.
 */
#include "UICUtil/CAsyncThumbnailGeneratorStates.h"

#include "UICUtil/CAsyncThumbnailGenerator.h"
#include "UICUtil/UICUtilEventIds.h"

namespace UICUtil {

CAsyncThumbnailGenerator_running::CAsyncThumbnailGenerator_running(CAsyncThumbnailGenerator& owner, OMState& parent)
    : OMOwnedState(owner, parent, "running")
{
}

// Returning true marks the event as consumed; other ids get the base state's answer.
bool CAsyncThumbnailGenerator_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilLoadThumbnailId:
        m_owner.serve(event);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace UICUtil
