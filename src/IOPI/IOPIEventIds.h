// Event ids of the I/O point interfaces: the stepper commands' motion notifications.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace IOPI {

enum IOPIEventId : OMEventId {
    evIOPIOnStepperMotorInterruptId = 7401,
};

static_assert(BTI::kIOPIEventIds.holds(evIOPIOnStepperMotorInterruptId, evIOPIOnStepperMotorInterruptId),
              "the ids leave the block of the event-id table");

}  // namespace IOPI
