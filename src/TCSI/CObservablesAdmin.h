// The process-wide registry of observables, which writes all of them on request.
#pragma once

#include "oxf/OMProtected.h"

#include <vector>

namespace OSSI {
template <typename T> class CInstanceSlot;
}  // namespace OSSI

namespace BTI {
class ITypedWriter;
}

namespace TCSI {

class IObservable;
class CObservableReactive;

// Observables register themselves when constructed and unregister when
// destroyed, on their owners' threads; the visits come from the monitor's or
// the user interface's thread. Every operation takes the registry's lock.
class CObservablesAdmin {
public:
    // Creates the instance when there is none.
    static void createInstance();
    // The instance, created when there is none.
    static CObservablesAdmin& getInstance();
    // Asserts when there is none.
    static void destroyInstance();

    CObservablesAdmin(const CObservablesAdmin&) = delete;
    CObservablesAdmin& operator=(const CObservablesAdmin&) = delete;

    // Each asserts on null. Removing takes out the first matching entry and
    // ignores one that is not there.
    void addObservable(IObservable* observable);
    void removeObservable(IObservable* observable);
    void addReactiveObservable(CObservableReactive* observable);
    void removeReactiveObservable(CObservableReactive* observable);

    // `writeTo` of every entry of the list, in registration order.
    void visitObservers(BTI::ITypedWriter& writer);
    void visitObservables(BTI::ITypedWriter& writer);
    void visitReactiveObservables(BTI::ITypedWriter& writer);

private:
    friend class OSSI::CInstanceSlot<CObservablesAdmin>;  // deletes the instance
    CObservablesAdmin() = default;
    ~CObservablesAdmin() = default;

    OMProtected m_lock;
    // Kept for the monitor's observer query; nothing registers observers.
    std::vector<IObservable*> m_observers;
    std::vector<IObservable*> m_observables;
    std::vector<CObservableReactive*> m_reactiveObservables;
};

}  // namespace TCSI
