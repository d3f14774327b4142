// The events of the power-down observer.
#pragma once

#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "PDOI/PDOEventIds.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMEvent.h"

#include <utility>

namespace PDOI {
class IPowerDownCB;
}

namespace PDOOM2 {

MMU_PLAIN_EVENT(evPDOStart, PDOI::evPDOStartId, 8);

// Embedded in the observer and reused: the interrupt path allocates nothing.
class evPDOPowerDown final : public OMEvent {
public:
    evPDOPowerDown() : OMEvent(PDOI::evPDOPowerDownId) { setDeleteAfterConsume(false); }
    const char* getClassName() const override { return "evPDOPowerDown"; }
};

class evPDODeInit final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    explicit evPDODeInit(SYMI::CTokenRef token) : OMEvent(PDOI::evPDODeInitId), m_token(std::move(token)) {}
    const char* getClassName() const override { return "evPDODeInit"; }
    SYMI::CTokenRef& getToken() { return m_token; }

private:
    SYMI::CTokenRef m_token;
};

// A registration or an unregistration of a callback.
class evPDOCallback : public OMEvent {
public:
    evPDOCallback(OMEventId id, PDOI::IPowerDownCB* callback) : OMEvent(id), m_callback(callback) {}
    PDOI::IPowerDownCB* getCallback() const { return m_callback; }

private:
    PDOI::IPowerDownCB* m_callback;
};

class evPDORegister final : public evPDOCallback {
public:
    MMU_POOLED_CLASS();
    explicit evPDORegister(PDOI::IPowerDownCB* callback) : evPDOCallback(PDOI::evPDORegisterId, callback) {}
    const char* getClassName() const override { return "evPDORegister"; }
};

class evPDOUnregister final : public evPDOCallback {
public:
    MMU_POOLED_CLASS();
    explicit evPDOUnregister(PDOI::IPowerDownCB* callback) : evPDOCallback(PDOI::evPDOUnregisterId, callback) {}
    const char* getClassName() const override { return "evPDOUnregister"; }
};

}  // namespace PDOOM2
