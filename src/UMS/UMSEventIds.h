// The main drive's posted events.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace UMS {

enum EUMSEventId : OMEventId {
    evUMSEncoderId = 1601,
};

static_assert(BTI::kUMSEventIds.holds(evUMSEncoderId, evUMSEncoderId));

}  // namespace UMS
