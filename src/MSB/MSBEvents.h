// The events of the message bus: its initialisation, its end and the messages it dispatches.
#pragma once

#include "MSB/MSBEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace MSBI {
class IMsg;
}

namespace MSB {

// The bus may start dispatching.
class evInitializeMSB : public OMEvent {
public:
    MMU_POOLED_CLASS();
    evInitializeMSB() : OMEvent(evInitializeMSBId) {}
    const char* getClassName() const override { return "evInitializeMSB"; }
};

// The bus ends its behaviour.
class evMSBTerminate : public OMEvent {
public:
    MMU_POOLED_CLASS();
    evMSBTerminate() : OMEvent(evMSBTerminateId) {}
    const char* getClassName() const override { return "evMSBTerminate"; }
};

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
