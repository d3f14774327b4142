// The events of an exception handler's automaton.
#pragma once

#include "EXMI/EXMEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"

namespace EXMI {

class IException;

MMU_PLAIN_EVENT(evEXMITerminate, evEXMITerminateId, 8);

// One exception for the handler. Takes a reference and gives it back when
// it goes, processed or not (an event that arrives after the automaton ended
// is released unseen).
class evEXMIException : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evEXMIException(IException* exception);
    ~evEXMIException() override;
    evEXMIException(const evEXMIException&) = delete;
    evEXMIException& operator=(const evEXMIException&) = delete;

    const char* getClassName() const override { return "evEXMIException"; }

    IException* exception{nullptr};
};

}  // namespace EXMI
