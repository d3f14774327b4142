/*
 * Turns each evUMSEncoder event into one handOver of the kept crossings and leaves other events to
 * OMState.
 */
#include "UMS/CEncoderCrossingsStates.h"

#include "UMS/CEncoderCrossings.h"
#include "UMS/UMSEventIds.h"

namespace UMS {

CEncoderCrossings_Watching::CEncoderCrossings_Watching(OMState& parent) : OMState(parent, "Watching")
{
}

bool CEncoderCrossings_Watching::handle(const OMEvent& event)
{
    if (event.getId() == evUMSEncoderId) {
        // The cast requires that the state belongs to a CEncoderCrossings.
        static_cast<CEncoderCrossings&>(getReactive()).handOver();
        return true;
    }
    return OMState::handle(event);
}

}  // namespace UMS
