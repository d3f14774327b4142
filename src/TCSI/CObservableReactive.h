// A reactive object whose state can be inspected: its thread, its name and its active top-level state.
#pragma once

#include "TCSI/IObservable.h"
#include "oxf/OMReactive.h"

#include <cstdint>

namespace TCSI {

// The base of the reactive classes that show their state to the trace
// monitor and the user interface. Registered from its construction until
// `withdrawObservable` or its destruction.
class CObservableReactive : public OMReactive, public IObservable {
public:
    // `name` is static text; null takes the class's reactive name when the
    // behaviour starts.
    explicit CObservableReactive(OMThread* thread = nullptr, const char* name = nullptr);
    ~CObservableReactive() override;

    // Records the thread and the name, then starts the state machine. Call it
    // through this class, in place of `OMReactive::startBehavior`.
    bool startBehavior();

    // Nothing before any state exists; otherwise the thread id (unsigned
    // long), the name ("???" when none) and the class name of the active
    // top-level state ("not started" before the start or when no state is
    // active).
    void writeTo(BTI::ITypedWriter& writer) const override;

    const char* getObservableName() const { return m_name; }

protected:
    // Takes the object out of the list of observables; later calls do
    // nothing. The list is visited from other threads, and a visit reads the
    // states of the derived class and what its `writeTo` shows: each derived
    // class calls this first in its destructor, before any of it is freed (a
    // visit under way is waited for).
    void withdrawObservable();

private:
    bool m_listed{true};
    bool m_started{false};
    const char* m_name{nullptr};
    std::uint32_t m_threadId{0};
};

}  // namespace TCSI
