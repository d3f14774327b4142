// The events of the message bus: its initialisation, its end and the messages it dispatches.
#pragma once

#include "MSB/MSBEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace MSBI {
class IMsg;
}

namespace MSB {

// The bus may start dispatching.
MMU_PLAIN_EVENT(evInitializeMSB, evInitializeMSBId, 4);

// The bus ends its behaviour.
MMU_PLAIN_EVENT(evMSBTerminate, evMSBTerminateId, 4);

// Carries a message to the bus thread for dispatch. Holds one reference to
// the message until the event is destroyed, whether it was dispatched,
// refused or discarded before the bus was initialised.
class evSendMsg : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evSendMsg(const MSBI::IMsg& message);
    ~evSendMsg() override;

    evSendMsg(const evSendMsg&) = delete;
    evSendMsg& operator=(const evSendMsg&) = delete;

    const char* getClassName() const override { return "evSendMsg"; }
    const MSBI::IMsg& getMessage() const { return *m_message; }

private:
    const MSBI::IMsg* m_message{nullptr};
};

}  // namespace MSB
