// Event ids of the trace controller, its log controller and its log-to-file controller.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace TCS {

enum TCSEventId : OMEventId {
    evTCSMonitorSentId = 2001,
    evTCSConnectionFailedId = 2002,
    evTCSMonitorReceivedId = 2003,
    evTCSAssertionFailedId = 2004,
    evTCSDrainId = 2005,
    evTCSLogDataId = 2006,
    evTCSLogSnapshotId = 2007,
    evTCSLogToFileId = 2008,
    evTCSInitLogToFileControllerId = 2009,
};

static_assert(BTI::kTCSEventIds.holds(evTCSMonitorSentId, evTCSInitLogToFileControllerId),
              "the ids leave the block of the event-id table");

}  // namespace TCS
