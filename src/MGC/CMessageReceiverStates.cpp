#include "MGC/CMessageReceiverStates.h"

#include "MGC/CMessageReceiver.h"
#include "MGC/MGCEvents.h"

namespace MGC {

CMessageReceiver_initialized::CMessageReceiver_initialized(OMState& parent) : OMState(parent, "initialized")
{
}

bool CMessageReceiver_initialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evMGCReceiverSerialProtokollReceivedId:
        static_cast<CMessageReceiver&>(getReactive()).serveRequests();
        return true;
    case evMGCReceiverSerialProtokollSentId:
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace MGC
