// The events of the exception manager's registration server.
#pragma once

#include "EXMI/EXMEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"

#include <cstdint>

namespace EXMI {
class IException;
}  // namespace EXMI

namespace EXM {

MMU_PLAIN_EVENT(evEXMTerminate, EXMI::evEXMTerminateId, 8);
MMU_PLAIN_EVENT(evEXMDrainTrace, EXMI::evEXMDrainTraceId, 64);

// An exception for every registered handler; holds a reference while it lives.
class evEXMPropagate : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evEXMPropagate(EXMI::IException* exception);
    ~evEXMPropagate() override;
    evEXMPropagate(const evEXMPropagate&) = delete;
    evEXMPropagate& operator=(const evEXMPropagate&) = delete;

    const char* getClassName() const override { return "evEXMPropagate"; }

    EXMI::IException* exception{nullptr};
};

// The memory accounting reported low memory (`outOfMemory`: none is left).
class evEXMLowMemory : public OMEvent {
public:
    MMU_POOLED_CLASS();
    explicit evEXMLowMemory(bool outOfMemoryValue) : OMEvent(EXMI::evEXMLowMemoryId), outOfMemory(outOfMemoryValue) {}
    const char* getClassName() const override { return "evEXMLowMemory"; }
    bool outOfMemory{false};
};

}  // namespace EXM
