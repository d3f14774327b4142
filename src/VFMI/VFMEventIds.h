// Event ids of the key-code handler.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace VFMI {

enum VFMEventId : OMEventId {
    VFMevTerminateId = 1801,
    VFMevAudioFeedbackId = 1802,
};

static_assert(BTI::kVFMEventIds.holds(VFMevTerminateId, VFMevAudioFeedbackId),
              "the ids leave the block of the event-id table");

}  // namespace VFMI
