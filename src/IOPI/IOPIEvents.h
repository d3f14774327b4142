// The events of the I/O point layer: reusable interrupt events and the pooled UART notifications.
#pragma once

#include "IOPI/IOPIEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace IOPI {

// The interrupt events are made once by their receiver and posted again at
// every interrupt: they are not deleted after handling, so the interrupt path
// allocates nothing.
class evIOPIOnStepperMotorInterrupt final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    evIOPIOnStepperMotorInterrupt() : OMEvent(evIOPIOnStepperMotorInterruptId) { setDeleteAfterConsume(false); }
    const char* getClassName() const override { return "evIOPIOnStepperMotorInterrupt"; }
};

class evIOPIUARTReceived final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    evIOPIUARTReceived() : OMEvent(evIOPIUARTReceivedId) { setDeleteAfterConsume(false); }
    const char* getClassName() const override { return "evIOPIUARTReceived"; }
};

class evIOPIOnInterrupt final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    evIOPIOnInterrupt() : OMEvent(evIOPIOnInterruptId) { setDeleteAfterConsume(false); }
    const char* getClassName() const override { return "evIOPIOnInterrupt"; }
};

// Taken from their pool for each notification of a UART point and returned
// after handling.
MMU_PLAIN_EVENT(evIOPIUartDataSent, evIOPIUartDataSentId, 8);
MMU_PLAIN_EVENT(evIOPIUartDataReceived, evIOPIUartDataReceivedId, 8);

// True once the pools of the layer's further event names are made (during
// static initialisation of every program that uses the layer's events).
bool areEventPoolsMade();

}  // namespace IOPI
