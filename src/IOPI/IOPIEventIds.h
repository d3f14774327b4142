// Event ids of the I/O point layer: interrupts of inputs and steppers, and the notifications of UART devices.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace IOPI {

enum IOPIEventId : OMEventId {
    evIOPIOnStepperMotorInterruptId = 7401,
    evIOPIUARTReceivedId = 7408,
    evIOPIOnInterruptId = 7409,
    evIOPIUartDataSentId = 7410,
    evIOPIUartDataReceivedId = 7411,
};

static_assert(BTI::kIOPIEventIds.holds(evIOPIOnStepperMotorInterruptId, evIOPIUartDataReceivedId),
              "the ids leave the block of the event-id table");

}  // namespace IOPI
