// The standard exception handler: receives every thrown exception on the consumer's own thread.
#pragma once

#include "EXMI/IExceptionHandler.h"

#include <memory>

class OMThread;

namespace EXMI {

class CHandlerAutomaton;

// A consumer derives from it on its thread, overrides the typed operations
// it cares about, calls `start` and `setRegistered(true)`. Exceptions then
// arrive on that thread in the order they were delivered.
class CExceptionHandler : public IExceptionHandler {
public:
    // Asserts on the framework's main thread or without a thread.
    explicit CExceptionHandler(OMThread* thread);
    // A handler still registered is unregistered, with a Warning line; no
    // delivery reaches it once the destructor has returned, also none that
    // was queued at the registration server.
    ~CExceptionHandler() override;

    bool start();
    // Registers with (true) or unregisters from (false) the exception
    // manager; without a manager nothing happens.
    void setRegistered(bool registered);
    bool isRegistered() const { return m_registered; }

    // The registration server's thread: posts the exception to the automaton.
    void handle(IException& exception) override;

private:
    bool m_registered{false};
    bool m_started{false};
    CHandlerAutomaton* m_automaton{nullptr};
};

}  // namespace EXMI
