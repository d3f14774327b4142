#include "MGC/CMessageSenderStates.h"

#include "MGC/CMessageSender.h"
#include "MGC/MGCEvents.h"

namespace MGC {

CMessageSender_initialized::CMessageSender_initialized(OMState& parent) : OMState(parent, "initialized")
{
}

bool CMessageSender_initialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evMGCSenderSerialProtokollReceivedId:
        static_cast<CMessageSender&>(getReactive()).serveRequests();
        return true;
    case evMGCSenderSerialProtokollSentId:
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace MGC
