#include "DSS/CDisplaySnapShotStates.h"

#include "DSS/CDisplaySnapShot.h"
#include "DSS/DSSEvents.h"

namespace DSS {

CDisplaySnapShot_initialized::CDisplaySnapShot_initialized(OMState& parent) : OMState(parent, "initialized")
{
}

bool CDisplaySnapShot_initialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evDSSSerialProtokollReceivedId:
        static_cast<CDisplaySnapShot&>(getReactive()).serveRequests();
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace DSS
